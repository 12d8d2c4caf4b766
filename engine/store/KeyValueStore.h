#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Trace;

// Strings under string keys that outlive the process. Where they live is the implementation's
// business (a file, the browser's local storage, memory); the interface stays this small so
// that every host can offer one. Every write shows in the trace as a "store" event, so tools
// can follow what the game saved without reading the store.
//
// The game finds the store as a world service under this interface:
//   world.provide<engine::KeyValueStore>(&store);
class KeyValueStore {
 public:
  explicit KeyValueStore(Trace* trace = nullptr) : trace_(trace) {}
  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  virtual bool has(std::string_view key) const = 0;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  void set(std::string_view key, std::string_view text);
  void remove(std::string_view key);

  void setTrace(Trace* trace) { trace_ = trace; }

 protected:
  virtual void write(std::string_view key, std::string_view text) = 0;
  virtual void erase(std::string_view key) = 0;

 private:
  Trace* trace_;
};

}  // namespace engine
