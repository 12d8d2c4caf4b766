// The game simulated headless, as the automatic player plays it. BM_GameFrame runs the whole
// game: start-up, the title screen tapped away, then sit-ups with the schedule, the visitors
// and the sounds. BM_GameFrameRosterFull resumes a returning player's session past 200 with
// every unlockable visitor in its roster, so the mouse, the bird and its droppings, the dwarf
// and the elephant are all on stage in their automatic loops; automatic mode plays without
// the button, and nobody slaps the otter, so the session goes on for as long as it runs. BM_DogMotionFrame runs the dog alone (its graph, the motion rules, the
// voice, the sound registry and the player), the part of every frame that never pauses. Each
// reports the time per frame, game seconds per wall second on one core and heap allocations
// per steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "steady_frames.h"
#include "content/Game.h"
#include "content/sound/GameSound.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/PlayHooks.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/play/hukkin_02.h"
#include "game/play/voice_halfSitup.h"
#include "game/records/GameSession.h"
#include "game/visitors/VisitorHooks.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Long enough for start-up, the title and the first visitors to be behind the player.
constexpr int kWarmUpFrames = 60 * 60;

struct HeadlessGame {
  engine::MemoryKeyValueStore store;
  engine::World world;

  // `session`: a stored session record (with `finishes` in the progress record), resumed.
  explicit HeadlessGame(std::string session = {}, int finishes = 0, bool autoplay = true) {
    if (!session.empty()) {
      store.set("GameSession", session);
      store.set("Progress", "{\"numOfFinish\":" + std::to_string(finishes) + "}");
    }
    std::vector<std::string> args;
    if (autoplay) args.emplace_back(AutoPlayer::kArgument);
    world.addService<engine::Application>().setCommandLineArgs(args);
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  bool dogPlays() const { return world.find("game_igaguri") != nullptr; }
};

// The dog on its own: the committed graph with the game's hooks, driven by the player.
struct DogOnly {
  engine::MemoryKeyValueStore store;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Main_Scene");

  DogOnly() {
    world.provide<engine::KeyValueStore>(&store);
    setupGameSound(world);
    registerPlayHooks(engine::AnimationSystem::of(world).hooks());
    registerVisitorHooks(engine::AnimationSystem::of(world).hooks());
    world.createNode("GameSession", nullptr, &scene).addComponent<GameSession>();
    world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
    buildSoundsNode(world, scene).ResetAll();
    engine::Node& dog = world.createNode("game_igaguri", nullptr, &scene);
    dog.addComponent<engine::AnimationController>(
        engine::AnimationSystem::of(world).graphs().load(std::string(CRUNCHPUP_CONTENT_DIR) + "/anim/game_igaguri.json"));
    dog.addComponent<hukkin_02>().hukkinEnable = true;
    dog.addComponent<voice_halfSitup>();
    world.addService<AutoPlayer>(world);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
};

// One frame of game logic per iteration (the time column is the time per frame), after the
// warm-up; then the allocations of a steady minute of play.
template <class Game>
void runFrames(benchmark::State& state, Game& game) {
  game.frames(kWarmUpFrames);
  bench::runSteadyFrames(state, game.world, kFrame, 60 * 60);
}

void BM_GameFrame(benchmark::State& state) {
  HeadlessGame game;
  game.frames(1);
  runFrames(state, game);
  if (!game.dogPlays()) state.SkipWithError("the game scene never came up");
}
BENCHMARK(BM_GameFrame)->Iterations(bench::kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_GameFrameRosterFull(benchmark::State& state) {
  HeadlessGame game(R"({"characters":[0,1,2,3],"currentScore":201,"gameScene":0})", 5, /*autoplay=*/false);
  game.frames(1);
  runFrames(state, game);
  if (!game.dogPlays()) state.SkipWithError("the game scene never came up");
  for (const char* visitor : {"game_mouse", "game_bird", "game_dwarf", "game_elephant"})
    if (!game.world.find(visitor)) state.SkipWithError("a visitor of the roster is not on stage");
}
BENCHMARK(BM_GameFrameRosterFull)->Iterations(bench::kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_DogMotionFrame(benchmark::State& state) {
  DogOnly dog;
  runFrames(state, dog);
}
BENCHMARK(BM_DogMotionFrame)->Iterations(bench::kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
