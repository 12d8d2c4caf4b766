// The headless game with the seal, the monkeys, the turtle and the dog vision on stage, as the
// automatic player plays it, resumed from a stored session: at 180 (the seal in place, the
// monkeys and the turtle, sheep B and the girl's windows) until before the film at 200, at 205
// in automatic mode (every visitor in its automatic states) until before the otter's pull, and
// inside the dog vision at 110 held open (all its figures, a new shake of the view every frame).
// Each reports the time per frame, game seconds per wall second on one core and heap
// allocations per steady frame. BM_ButtonVisitorsPicture draws a busy frame of them at
// 1280 x 720 on the CPU rasterizer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "steady_frames.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Screen.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/records/GameSession.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct StoredGame {
  engine::MemoryKeyValueStore store;
  engine::World world;

  explicit StoredGame(std::int64_t count, bool autoplay = true) {
    store.set("GameSession", R"({"characters":[],"currentScore":)" + std::to_string(count) +
                                   R"(,"currentTime":100,"gameScene":0,"otterState":0,"NumFlowers":0,)"
                                   R"("TotalBuddhaAppearances":0,"TotalFlowerCount":0})");
    if (autoplay) world.addService<engine::Application>().setCommandLineArgs({std::string(AutoPlayer::kArgument)});
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  bool shown(const char* name) const {
    const engine::Node* n = world.find(name);
    return n && n->activeInHierarchy();
  }
  // Runs frames until the node is shown; false after `seconds`.
  bool until(const char* name, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      world.frame(kFrame);
      if (shown(name)) return true;
    }
    return false;
  }
};

// The measured frames and the frames after them (whose allocations are counted) must stay in
// the state the benchmark names: from 180 the film at 200 comes some forty seconds on, and
// automatic mode from 205 reaches the otter's pull at 300 in about sixteen.
constexpr int kBeforeTheFilm = 60 * 15;
constexpr int kBeforeThePull = 60 * 8;

void BM_ButtonVisitorsFrame(benchmark::State& state) {
  StoredGame game(180);
  game.frames(60 * 10);
  if (!game.shown("game_monkey_new_A_1") || !game.shown("game_turtle_01") || !game.shown("game_ashika"))
    state.SkipWithError("the visitors are not on stage");
  bench::runSteadyFrames(state, game.world, kFrame, 60 * 10);
  if (game.shown("game_200_movie") || GameSession::currentScore() >= 200) state.SkipWithError("the film at 200 came while measured");
}
BENCHMARK(BM_ButtonVisitorsFrame)->Iterations(kBeforeTheFilm)->Unit(benchmark::kMicrosecond);

void BM_ButtonVisitorsAutomaticMode(benchmark::State& state) {
  StoredGame game(205);
  game.frames(60);
  bench::runSteadyFrames(state, game.world, kFrame, 60 * 4);
  if (GameSession::currentScore() >= 300) state.SkipWithError("the otter's pull came while measured");
}
BENCHMARK(BM_ButtonVisitorsAutomaticMode)->Iterations(kBeforeThePull)->Unit(benchmark::kMicrosecond);

// A player who holds the button from the start, into the vision and on: held, it stays open.
void BM_DogVisionFrame(benchmark::State& state) {
  StoredGame game(110, /*autoplay=*/false);
  game.world.input().setKey(engine::KeyCode::Space, true);
  if (!game.until("dogVision_all", 60)) state.SkipWithError("the dog vision never came");
  game.frames(60);
  bench::runSteadyFrames(state, game.world, kFrame, 60 * 2);
  if (!game.shown("dogVision_all")) state.SkipWithError("the dog vision ended while measured");
}
BENCHMARK(BM_DogVisionFrame)->Iterations(bench::kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_ButtonVisitorsPicture(benchmark::State& state) {
  StoredGame game(180);
  engine::ui::screenOf(game.world).screenWidth = 1280;
  engine::ui::screenOf(game.world).screenHeight = 720;
  game.frames(60 * 20);
  auto& renderer = engine::SceneRenderer::of(game.world);
  renderer.render();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render().pixel(640, 360));
}
BENCHMARK(BM_ButtonVisitorsPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
