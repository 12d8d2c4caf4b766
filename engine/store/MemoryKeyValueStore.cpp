/*
 * Implements the store on an ordered map whose transparent comparator lets string_view keys be
 * searched without building a std::string.
 */
#include "engine/store/MemoryKeyValueStore.h"

namespace engine {

bool MemoryKeyValueStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> MemoryKeyValueStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // Returns a copy, so the result stays valid after later writes or erases.
  return it->second;
}

void MemoryKeyValueStore::write(std::string_view key, std::string_view text) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(text));
  else
    it->second.assign(text);
}

void MemoryKeyValueStore::erase(std::string_view key) {
  auto it = values_.find(key);
  // Erasing an absent key does nothing.
  if (it != values_.end()) values_.erase(it);
}

}  // namespace engine
