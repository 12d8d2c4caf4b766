// Start-up. BM_ProcessToFirstFrame runs the real executable for one frame (process start,
// loading the data, the first frame drawn, the quit and its saves, process exit): an upper
// bound of start to first frame, headless and, where a display is open, in the window.
// BM_InProcessToFirstFrame is the same inside this process without the exec and the exit.
// BM_SoundPreparationFrame is the dearest frame while the deferred sound clips are made after
// start (menus' first), so no frame of the title screen waits long on synthesis.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"

extern char** environ;

namespace {

std::string scratch() {
  const auto dir = std::filesystem::temp_directory_path() / ("crunchpup_startup_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

void runProcess(benchmark::State& state, bool window) {
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run for the window)");
    return;
  }
  const std::string data = scratch() + (window ? "/window" : "/headless");
  std::vector<std::string> args{CRUNCHPUP_EXE, "--frames", "1", "--data-dir", data};
  if (!window) args.insert(args.begin() + 1, "--headless");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
void BM_ProcessToFirstFrame_Headless(benchmark::State& state) { runProcess(state, false); }
void BM_ProcessToFirstFrame_Window(benchmark::State& state) { runProcess(state, true); }
BENCHMARK(BM_ProcessToFirstFrame_Headless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessToFirstFrame_Window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

struct Game {
  engine::MemoryKeyValueStore store;
  engine::World world;
  Game() {
    world.provide<engine::KeyValueStore>(&store);
    setupGame(world);
    world.scenes().loadFirstScene();
  }
};

void BM_InProcessToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    game.world.frame(1.0f / 60);
    benchmark::DoNotOptimize(engine::SceneRenderer::of(game.world).render().pixels().data());
  }
}
BENCHMARK(BM_InProcessToFirstFrame)->Unit(benchmark::kMillisecond);

struct Discard : engine::AudioOutput {
  void write(const float*, int, int) override {}
};

void BM_SoundPreparationFrame(benchmark::State& state) {
  double dearest = 0, frames = 0;
  for (auto _ : state) {
    Game game;
    engine::AudioSystem& audio = engine::AudioSystem::of(game.world);
    audio.addOutput(std::make_unique<Discard>());  // clips are made only while something listens
    game.world.frame(1.0f / 60);
    int n = 0;
    while (audio.preparing() && n < 600) {
      const auto start = std::chrono::steady_clock::now();
      game.world.frame(1.0f / 60);
      dearest = std::max(dearest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++n;
    }
    frames += n;
  }
  state.counters["dearest_frame_ms"] = dearest;
  state.counters["frames_to_prepare"] = frames / double(state.iterations());
}
BENCHMARK(BM_SoundPreparationFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
