/*
 * Keeps the working values in the in-memory base class and mirrors each change to the page's
 * storage. The constructor loads the stored items once, and after that write() and erase() update
 * memory first and storage second.
 */
#include "engine/host/webcore/PageStorageKeyValueStore.h"

#include <optional>

#include "engine/core/PlatformLog.h"
#include "engine/host/webcore/PageStorage.h"

namespace engine {

PageStorageKeyValueStore::PageStorageKeyValueStore(PageStorage& storage, Trace* trace)
    : MemoryKeyValueStore(trace), storage_(storage) {
  std::optional<PageStorage::Items> items = storage_.items(kKeyPrefix);
  if (!items) {
    warnOnce("the page's storage cannot be read");
    return;
  }
  // Stays false after a failed read, and write() and erase() then leave the storage alone for the
  // whole run.
  readable_ = true;
  Values values;
  const std::string_view prefix = kKeyPrefix;
  // The prefix is cut off, so "crunchpup/a" loads as "a"; an item named by the bare prefix would
  // have an empty key and is skipped.
  for (auto& [key, text] : *items)
    if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
      values[key.substr(prefix.size())] = std::move(text);
  replaceValues(std::move(values));
}

std::string PageStorageKeyValueStore::storageKey(std::string_view key) const {
  std::string full(kKeyPrefix);
  full += key;
  return full;
}

void PageStorageKeyValueStore::warnOnce(std::string_view why) {
  if (warned_) return;
  warned_ = true;
  PlatformLog::warning(std::string(why) + "; saves are kept in memory for this visit only");
}

void PageStorageKeyValueStore::write(std::string_view key, std::string_view text) {
  // Memory comes first, so the new value is there even when the storage refuses it.
  MemoryKeyValueStore::write(key, text);
  if (readable_ && !storage_.setItem(storageKey(key), text)) warnOnce("the page's storage refused a save (full?)");
}

void PageStorageKeyValueStore::erase(std::string_view key) {
  MemoryKeyValueStore::erase(key);
  if (readable_ && !storage_.removeItem(storageKey(key))) warnOnce("the page's storage refused to remove a save");
}

}  // namespace engine
