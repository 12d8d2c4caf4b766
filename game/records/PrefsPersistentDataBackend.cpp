#include "game/records/PrefsPersistentDataBackend.h"

std::optional<std::string> PrefsPersistentDataBackend::loadText(const std::string& fileName) {
  if (!store_ || !store_->has(fileName)) return std::nullopt;
  return store_->get(fileName);
}

bool PrefsPersistentDataBackend::saveText(const std::string& fileName, const std::string& text) {
  if (store_) store_->set(fileName, text);
  return true;
}

std::string PrefsPersistentDataBackend::keepAside(const std::string& fileName, const std::string& text) {
  if (!store_) return {};
  // Bounded like the store's own files: a store this full of damage is not worth more.
  for (int n = 1; n < 10000; ++n) {
    std::string key = fileName + ".corrupt-" + std::to_string(n);
    if (store_->has(key)) continue;
    store_->set(key, text);
    return key;
  }
  return {};
}
