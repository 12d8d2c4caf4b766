// The game headless with the girl, the bear, both sheep, the new dogs with their flowers, the
// buddha, its aura and the small buddha on stage, resumed from stored sessions and played by
// the built-in player: at 132 with two flowers standing (the flower cycle and the buddha's
// visits go on), at 185 with the buddha found, and at 205 in automatic mode, left to itself
// (the player would slap and pull the otter and end the session). Each reports the
// time per frame of logic, game seconds per wall second on one core and heap allocations per
// steady frame; BM_VisitorsFrameDrawn draws the busy frame at 1280 x 720 on the CPU. Things
// that happen once in a session allocate once (a sound's clip made when first heard, an
// achievement's unlock), so the measured minutes avoid the bear's visits at 130 and 170.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Screen.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/records/GameSession.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Start-up and the scene's first seconds behind the player.
constexpr int kWarmUpFrames = 30 * 60;
// A minute of play measured, so each case stays near its count (an unbounded run would play
// every session on into automatic mode).
constexpr int kMeasuredFrames = 60 * 60;

std::string session(int count, int flowers, int buddhas) {
  return R"({"characters":[],"currentScore":)" + std::to_string(count) +
         R"(,"currentTime":600,"gameScene":0,"otterState":0,"NumFlowers":)" + std::to_string(flowers) +
         R"(,"TotalBuddhaAppearances":)" + std::to_string(buddhas) + R"(,"TotalFlowerCount":)" +
         std::to_string(flowers + 3 * buddhas) + "}";
}

struct StoredGame {
  engine::MemoryKeyValueStore store;
  engine::World world;

  StoredGame(int count, int flowers, int buddhas, bool played = true) {
    store.set("GameSession", session(count, flowers, buddhas));
    if (played) world.addService<engine::Application>().setCommandLineArgs({std::string(AutoPlayer::kArgument)});
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
    frames(kWarmUpFrames);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
};

void runLogic(benchmark::State& state, int count, int flowers, int buddhas, bool played = true) {
  StoredGame game(count, flowers, buddhas, played);
  const std::int64_t countBefore = GameSession::currentScore();
  const std::uint64_t allocationsBefore = bench::allocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    game.world.frame(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(frames);
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
  // The count goes on while it is measured: the visitors' episodes are played, not stalled.
  state.counters["count_gain"] = static_cast<double>(GameSession::currentScore() - countBefore);
  if (!game.world.find("game_igaguri")) state.SkipWithError("the game scene never came up");
}

void BM_VisitorsFlowerCycle(benchmark::State& state) { runLogic(state, 132, 2, 0); }
BENCHMARK(BM_VisitorsFlowerCycle)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

void BM_VisitorsBuddhaFound(benchmark::State& state) { runLogic(state, 185, 0, 3); }
BENCHMARK(BM_VisitorsBuddhaFound)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

void BM_VisitorsAutomaticMode(benchmark::State& state) { runLogic(state, 205, 0, 3, /*played=*/false); }
BENCHMARK(BM_VisitorsAutomaticMode)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

// The frame with every one of them in the picture, drawn and read back as the host would
// present it.
void BM_VisitorsFrameDrawn(benchmark::State& state) {
  StoredGame game(185, 2, 3);
  engine::ui::screenOf(game.world).screenWidth = 1280;
  engine::ui::screenOf(game.world).screenHeight = 720;
  engine::SceneRenderer& renderer = engine::SceneRenderer::of(game.world);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render().pixel(640, 360));
}
BENCHMARK(BM_VisitorsFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
