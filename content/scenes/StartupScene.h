#pragma once

namespace engine {
class Scene;
class World;
}

// The base layer that stays open for the whole run: the records and shared flags, the
// platform identity and the input manager, the scene loader, the roster, pause and play
// time, the platform services and localization, and the screens with their manager.
struct StartupScene {
  static constexpr const char* kName = "Startup";
  static constexpr int kBuildIndex = 0;
  static void build(engine::World& world, engine::Scene& scene);
};
