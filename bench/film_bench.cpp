// The films. BM_FilmFrame draws one new 1280x720 film frame and presents it (the film's
// canvas rendered into a 1280x720 picture) per iteration. BM_FilmStart shows a film's node
// and runs the frames in which it prepares, starts and draws its first picture, and reports
// the dearest of those frames. BM_GameWithFilmPlaying is the whole headless game while the
// film at 100 plays (looped so it lasts the run): game seconds per wall second on one core
// and heap allocations per steady frame. BM_FilmLoad makes the four films from their scripts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "alloc_counter.h"
#include "steady_frames.h"
#include "content/Game.h"
#include "content/films/FilmLibrary.h"
#include "content/scenes/films/FilmNodes.h"
#include "content/sound/GameSound.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/ui/video/PlayVideoOnEnable.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;

// One film on its node with its canvas, as the game scene holds it, on a 1280x720 screen.
struct FilmOnScreen {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Main_Scene");
  engine::Node& node = world.createNode("game_100_movie", nullptr, &scene);
  engine::render::Framebuffer picture{kWidth, kHeight};
  engine::VideoPlayer* player = nullptr;

  explicit FilmOnScreen(const char* script) {
    engine::ui::Screen& screen = engine::ui::screenOf(world);
    screen.screenWidth = kWidth;
    screen.screenHeight = kHeight;
    setupGameSound(world);
    node.setActive(false);
    attachFilm(world, node, script);
    player = node.getComponent<engine::VideoPlayer>();
  }
  void frame() {
    world.frame(kFrame);
    engine::SceneRenderer::of(world).render(picture);
  }
  // The game's sound clips are made a little each frame after start; their frames are not the
  // film's.
  void settle() {
    for (int i = 0; i < kSettleFrames; ++i) world.frame(kFrame);
  }
  static constexpr int kSettleFrames = 60 * 20;
};

void BM_FilmFrame(benchmark::State& state) {
  FilmOnScreen f("game_200_movie.film.json");
  f.settle();
  f.node.setActive(true);
  for (int i = 0; i < 4; ++i) f.frame();
  // Once through the film first: buffers grow to its busiest frame the first time they see it.
  for (std::int64_t at = 0; at < f.player->frameCount(); at += 7) {
    f.player->setFrame(at);
    f.frame();
  }
  std::int64_t at = 0;
  std::uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    at = (at + 7) % f.player->frameCount();  // a new picture every iteration, all through the film
    f.player->setFrame(at);
    const std::uint64_t before = bench::allocationCount();
    f.frame();
    allocations += bench::allocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FilmFrame)->Unit(benchmark::kMillisecond);

void BM_FilmStart(benchmark::State& state) {
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FilmOnScreen f("game_100_movie.film.json");
    f.settle();
    f.frame();
    state.ResumeTiming();
    for (int i = 0; i < 4; ++i) {
      const auto start = std::chrono::steady_clock::now();
      if (i == 0) f.node.setActive(true);
      f.frame();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_FilmStart)->Unit(benchmark::kMillisecond)->Iterations(20);

// Making the four films from their scripts (puppets, pictures' stages, sound tracks), as the
// first load of the game scene does.
void BM_FilmLoad(benchmark::State& state) {
  for (auto _ : state) {
    engine::World world;
    for (const char* script : {"game_100_movie.film.json", "game_200_movie.film.json", "game_melt_movie.film.json",
                               "game_last_movie.film.json"})
      benchmark::DoNotOptimize(FilmLibrary::of(world).load(script));
  }
}
BENCHMARK(BM_FilmLoad)->Unit(benchmark::kMillisecond);

// The game resumed at count 99, played by the automatic player until the film at 100 runs.
struct GameAtTheFilm {
  engine::MemoryKeyValueStore store;
  engine::World world;

  GameAtTheFilm() {
    store.set("GameSession", R"({"characters":[],"currentScore":99,"currentTime":60,"gameScene":0})");
    world.addService<engine::Application>().setCommandLineArgs({std::string(AutoPlayer::kArgument)});
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }
  engine::VideoPlayer* film() const {
    engine::Node* n = world.find("game_100_movie");
    return n ? n->getComponent<engine::VideoPlayer>() : nullptr;
  }
};

void BM_GameWithFilmPlaying(benchmark::State& state) {
  GameAtTheFilm game;
  for (int i = 0; i < 60 * 60 && !(game.film() && game.film()->isPlaying()); ++i) game.world.frame(kFrame);
  engine::VideoPlayer* film = game.film();
  if (!film || !film->isPlaying()) {
    state.SkipWithError("the film at 100 never started");
    return;
  }
  film->isLooping = true;
  for (int i = 0; i < 60; ++i) game.world.frame(kFrame);
  bench::runSteadyFrames(state, game.world, kFrame, 60 * 30);
  if (!film->isPlaying()) state.SkipWithError("the film stopped");
}
BENCHMARK(BM_GameWithFilmPlaying)->Iterations(bench::kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
