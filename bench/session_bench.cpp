// A whole session simulated headless, as the automatic player plays it from a fresh start:
// the title, the sit-ups to 200, the films, the otter's close-up, slaps and pull, the end
// film, its score part, the unlock and end screens and the reload into the next session.
// Each iteration is one session from a fresh game; it reports wall seconds per session on
// one core (from the game's construction, and its frames alone), game seconds per wall second
// of its frames, and the heap allocations per steady frame of each part of the session (a
// frame at least half a second into its part: the first frames of a part build what it shows).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "alloc_counter.h"
#include "content/Game.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 30;
// Far more than a session takes; a session that never ends fails the run.
constexpr std::int64_t kMaxFrames = 60 * 60 * 30;

enum Phase { kTitle, kPlay, kCloseup, kSlap, kPull, kFilm, kScore, kUnlock, kEnd, kPhases };
constexpr std::array<const char*, kPhases> kPhaseNames = {"title", "play", "closeup", "slap", "pull",
                                                          "film",    "score", "unlock", "end"};

struct HeadlessGame {
  engine::MemoryKeyValueStore store;
  engine::World world;

  HeadlessGame() {
    world.addService<engine::Application>().setCommandLineArgs({std::string(AutoPlayer::kArgument)});
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }

  // The nodes the phases are read from, looked up once per game scene.
  engine::Ref<engine::Node> dog, otter, closeup;

  void findNodes() {
    if (dog) return;
    dog = world.find("game_igaguri");
    otter = world.find("game_otter");
    closeup = nullptr;
    if (const engine::Node* d = dog.get())
      d->scene()->forEachNode([this](engine::Node* n) {
        if (n->name() == "game_otter_closeup") closeup = n;
        return !closeup;
      });
  }

  Phase phase() {
    switch (GameSession::gameScene()) {
      case GameScene::EndVideo: return kFilm;
      case GameScene::EndScore: return kScore;
      case GameScene::EndUnlock: return kUnlock;
      case GameScene::Finished: return kEnd;
      case GameScene::Game: break;
    }
    findNodes();
    if (!dog || GameSession::currentScore() == 0) return kTitle;
    if (const engine::Node* c = closeup.get(); c && c->activeInHierarchy()) return kCloseup;
    if (GameSession::otterState() == OtterState::Pull) return kPull;
    const engine::Node* o = otter.get();
    const auto* animator = o ? o->getComponent<engine::AnimationController>() : nullptr;
    return animator && !animator->isInState("game_otter_00") ? kSlap : kPlay;
  }
  // The session is over once the reload has folded it and the next one's scene is up.
  bool nextSessionUp() {
    findNodes();
    return Progress::numOfFinish() >= 1 && GameSession::gameScene() == GameScene::Game && dog;
  }
};

struct PhaseAllocations {
  std::array<std::uint64_t, kPhases> allocations{};
  std::array<std::uint64_t, kPhases> steadyFrames{};
};

void BM_WholeSession(benchmark::State& state) {
  PhaseAllocations total;
  std::uint64_t frames = 0, sessions = 0;
  double wallWithStart = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    state.PauseTiming();  // the game's construction is counted in the whole wall time only
    HeadlessGame game;
    state.ResumeTiming();
    Phase current = kTitle;
    int inPhase = 0;
    bool ended = false;
    for (std::int64_t f = 0; f < kMaxFrames && !ended; ++f) {
      const std::uint64_t before = bench::allocationCount();
      game.world.frame(kFrame);
      const std::uint64_t made = bench::allocationCount() - before;
      ++frames;
      const Phase now = game.phase();
      inPhase = now == current ? inPhase + 1 : 0;
      current = now;
      if (inPhase > kSettleFrames) {
        total.allocations[now] += made;
        ++total.steadyFrames[now];
      }
      ended = game.nextSessionUp();
    }
    if (!ended) {
      state.SkipWithError("the session never ended");
      return;
    }
    ++sessions;
    wallWithStart += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // From the game's construction to the next session's scene, and its frames alone.
  state.counters["wall_s_per_session"] = wallWithStart / static_cast<double>(sessions);
  state.counters["frames_wall_s_per_session"] = benchmark::Counter(
      static_cast<double>(sessions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
  state.counters["game_s_per_session"] = static_cast<double>(frames) * kFrame / static_cast<double>(sessions);
  for (int p = kPlay; p < kPhases; ++p) {
    const double steady = static_cast<double>(total.steadyFrames[p]);
    state.counters[std::string("allocs_per_frame_") + kPhaseNames[p]] =
        steady > 0 ? static_cast<double>(total.allocations[p]) / steady : -1;
  }
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
