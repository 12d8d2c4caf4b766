#pragma once
#include "engine/store/KeyValueStore.h"
#include "game/records/IPersistentDataBackend.h"

// Stores records in the platform's key-value store. Without a store (none was provided to
// the world) nothing is found and saving does nothing.
class PrefsPersistentDataBackend final : public IPersistentDataBackend {
 public:
  explicit PrefsPersistentDataBackend(engine::KeyValueStore* store) : store_(store) {}
  std::string_view className() const override { return "PrefsPersistentDataBackend"; }

 protected:
  std::optional<std::string> loadText(const std::string& fileName) override;
  // The store reports its own failures, so this always succeeds.
  bool saveText(const std::string& fileName, const std::string& text) override;
  std::string keepAside(const std::string& fileName, const std::string& text) override;

 private:
  engine::KeyValueStore* store_;
};
