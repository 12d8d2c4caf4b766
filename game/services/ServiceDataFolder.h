#pragma once
#include <filesystem>

namespace engine {
class World;
}

// The folder the platform services keep their files in: the data folder of the world's
// store (beside prefs.json). Empty when the store keeps its values in memory only, so a run
// without saves on disk leaves no service files either.
std::filesystem::path serviceDataFolder(const engine::World& world);
