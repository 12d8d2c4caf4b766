/*
 * Passes keys and values between C++ and the storage functions the page puts on Module. Writes and
 * removals hand over pointer and length and come back as success or failure. Reading brings back
 * one allocated block, which items() splits into pairs and frees.
 */
#include "engine/host/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// clang-format off
// The items as one block: key NUL value NUL ..., or null when the storage cannot be read.
EM_JS(char*, crunchpupStorageItems, (const char* prefix, int* size), {
  var block = Module.crunchpupStorageItems(UTF8ToString(prefix));
  if (block === null) return 0;
  var bytes = lengthBytesUTF8(block) + 1;
  var out = _malloc(bytes);
  stringToUTF8(block, out, bytes);
  HEAP32[size >> 2] = bytes - 1;
  return out;
});
EM_JS(int, crunchpupStorageSet, (const char* key, int keySize, const char* value, int valueSize), {
  return Module.crunchpupStorageSet(UTF8ToString(key, keySize), UTF8ToString(value, valueSize)) ? 1 : 0;
});
EM_JS(int, crunchpupStorageRemove, (const char* key, int keySize), {
  return Module.crunchpupStorageRemove(UTF8ToString(key, keySize)) ? 1 : 0;
});
// clang-format on

}  // namespace

std::optional<PageStorage::Items> LocalStorage::items(std::string_view prefix) const {
  // The page side reads the prefix up to a NUL, which a string_view need not have.
  const std::string p(prefix);
  int size = 0;
  char* block = crunchpupStorageItems(p.c_str(), &size);
  // Null is a failed read; a storage without matches gives an empty block and so an empty list.
  if (!block) return std::nullopt;
  Items items;
  std::string_view rest(block, static_cast<std::size_t>(size));
  // "a NUL 1 NUL b NUL NUL" yields a with "1" and b with an empty value. A last value may lack its
  // NUL, but a key without one ends the loop.
  while (!rest.empty()) {
    const std::size_t keyEnd = rest.find('\0');
    if (keyEnd == std::string_view::npos) break;
    const std::string_view key = rest.substr(0, keyEnd);
    rest.remove_prefix(keyEnd + 1);
    const std::size_t valueEnd = rest.find('\0');
    const std::string_view value = rest.substr(0, valueEnd);
    // Copied, because both views point into the block freed below.
    items.emplace_back(std::string(key), std::string(value));
    rest = valueEnd == std::string_view::npos ? std::string_view{} : rest.substr(valueEnd + 1);
  }
  std::free(block);
  return items;
}

bool LocalStorage::setItem(std::string_view key, std::string_view value) {
  return crunchpupStorageSet(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())) != 0;
}

bool LocalStorage::removeItem(std::string_view key) {
  return crunchpupStorageRemove(key.data(), static_cast<int>(key.size())) != 0;
}

}  // namespace engine
