#pragma once
#include <memory>

namespace engine {
class AnimationGraph;
class Scene;
class World;
}  // namespace engine

// "Main_Scene", the game scene loaded over the start-up scene and replaced at every reload:
// the dog "game_igaguri" with its motion, schedule and graph; every visitor the schedule
// shows; the films; the melt counter; the dog vision; GameplayManager; and the game-flow
// nodes. Every node of the picture hangs under the root "all", which the dog vision zooms.
struct MainScene {
  static constexpr const char* kName = "Main_Scene";
  static constexpr int kBuildIndex = 1;
  // The dog's graph, below the content folder.
  static constexpr const char* kDogGraph = "anim/game_igaguri.json";

  // The scene as the game loads it.
  static void build(engine::World& world, engine::Scene& scene);
  // The same scene with the dog playing `dogGraph` (tests give small graphs).
  static void build(engine::World& world, engine::Scene& scene, std::shared_ptr<const engine::AnimationGraph> dogGraph);
};
