#include "game/services/ServiceDataFolder.h"

#include "engine/core/World.h"
#include "engine/store/FileKeyValueStore.h"

std::filesystem::path serviceDataFolder(const engine::World& world) {
  // A missing store and a store of another kind both give null here, and so an empty folder.
  auto* store = dynamic_cast<engine::FileKeyValueStore*>(world.tryService<engine::KeyValueStore>());
  if (!store || store->filePath().empty()) return {};
  return store->filePath().parent_path();
}
