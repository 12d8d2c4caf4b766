// The real game's screens with their conditional widgets, logic and drawing together, with
// heap allocations per steady frame (which should stay at zero). BM_PauseMenuFrame: the pause
// menu with how to play open and the dog panting beside it, the game paused behind. BM_PullFrame:
// the play screen in the otter's pull phase, its hint rocking over the otter. The time column
// is the time per frame at 1280 x 720.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "alloc_counter.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/flow/UIStateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSteadyFrames = 600;

struct Game {
  engine::MemoryKeyValueStore store;
  engine::World world;

  explicit Game(const std::string& session) {
    store.set("GameSession", session);
    world.addService<engine::Application>().setCommandLineArgs({});
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  // A node of any open scene, shown or not.
  engine::Node* node(const std::string& name) {
    engine::Node* found = nullptr;
    for (int i = 0; i < world.scenes().sceneCount() && !found; ++i)
      world.scenes().sceneAt(i)->forEachNode([&](engine::Node* n) {
        if (n->name() == name) found = n;
        return found == nullptr;
      });
    return found;
  }
  void show(const char* screen) { world.find("Screens")->getComponent<UIStateManager>()->targetState = node(screen); }
};

void runDrawnFrames(benchmark::State& state, Game& game) {
  engine::SceneRenderer& renderer = engine::SceneRenderer::of(game.world);
  auto frame = [&] {
    game.world.frame(kFrame);
    benchmark::DoNotOptimize(renderer.render());
  };
  for (int i = 0; i < 120; ++i) frame();  // the first drawings load and measure the puppets
  for (auto _ : state) frame();
  const std::uint64_t before = bench::allocationCount();
  for (int i = 0; i < kSteadyFrames; ++i) frame();
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - before) / kSteadyFrames;
}

std::string sessionAt(int count, int otterState) {
  return R"({"characters":[],"currentScore":)" + std::to_string(count) +
         R"(,"currentTime":100,"gameScene":0,"otterState":)" + std::to_string(otterState) + "}";
}

void BM_PauseMenuFrame(benchmark::State& state) {
  Game game(sessionAt(40, 0));
  game.frames(120);  // loaded, the play screen shown
  game.show("Pause");
  game.frames(2);
  game.node("HowToPlay")->setActive(true);
  runDrawnFrames(state, game);
}
BENCHMARK(BM_PauseMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_PullFrame(benchmark::State& state) {
  Game game(sessionAt(350, 1));
  game.frames(120);  // the otter waits to be pulled: the hint shows and rocks
  runDrawnFrames(state, game);
}
BENCHMARK(BM_PullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
