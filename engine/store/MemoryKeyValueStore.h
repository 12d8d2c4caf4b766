#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine {

// Values held in memory only: for tests, and the working copy of stores that persist.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  using KeyValueStore::KeyValueStore;

  bool has(std::string_view key) const override;
  std::optional<std::string> get(std::string_view key) const override;

 protected:
  using Values = std::map<std::string, std::string, std::less<>>;

  void write(std::string_view key, std::string_view text) override;
  void erase(std::string_view key) override;
  const Values& values() const { return values_; }
  void replaceValues(Values values) { values_ = std::move(values); }

 private:
  Values values_;
};

}  // namespace engine
