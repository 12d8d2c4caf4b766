#pragma once
#include <string>

#include "engine/store/MemoryKeyValueStore.h"

namespace engine {

class PageStorage;

// The browser's store: one storage item per record key ("crunchpup/" + the key) holding the
// same text prefs.json holds on the desktop, so each record is saved whole and on its own at
// every write. The values are read once at start; the working copy in memory always answers.
//
// Nothing here throws. A storage that cannot be read (switched off, forbidden) keeps the run
// in memory; a write the storage refuses (full) is kept in memory and tried again at that
// key's next write. Either says so once, as a warning, for the whole run.
class PageStorageKeyValueStore final : public MemoryKeyValueStore {
 public:
  static constexpr const char* kKeyPrefix = "crunchpup/";

  explicit PageStorageKeyValueStore(PageStorage& storage, Trace* trace = nullptr);

  // False once the storage could not be read or refused a write.
  bool persisting() const { return !warned_; }

 protected:
  void write(std::string_view key, std::string_view text) override;
  void erase(std::string_view key) override;

 private:
  void warnOnce(std::string_view why);
  std::string storageKey(std::string_view key) const;

  PageStorage& storage_;
  bool readable_ = false;
  bool warned_ = false;
};

}  // namespace engine
