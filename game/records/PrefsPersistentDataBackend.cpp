#include "game/records/PrefsPersistentDataBackend.h"

std::optional<std::string> PrefsPersistentDataBackend::loadText(const std::string& fileName) {
  if (!store_ || !store_->has(fileName)) return std::nullopt;
  return store_->get(fileName);
}

bool PrefsPersistentDataBackend::saveText(const std::string& fileName, const std::string& text) {
  if (store_) store_->set(fileName, text);
  return true;
}
