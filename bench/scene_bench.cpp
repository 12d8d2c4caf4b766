// One frame of a stage drawn by the scene renderer: animated puppets (the example pup, in two
// looks, mirrored every other one) on a floor, through one camera, at 1280x720 and at the
// largest frame, 1920x1080. The counter reports heap allocations per frame, which must be 0
// once warm.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Screen.h"

namespace {

constexpr const char* kGraph = R"({"entry": "stay", "states": [
  {"name": "stay", "length": 1.3, "loop": true}, {"name": "rise", "length": 0.8, "loop": true}]})";

// Built from this source file's path as the compiler saw it, so the source tree must still be in
// place at run time: /src/bench/scene_bench.cpp leads to /src/bench/../content/art.
std::string puppetPath() {
  const std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/../content/art/example_pup.puppet.json";
}

void SceneFrame(benchmark::State& state) {
  const int puppets = static_cast<int>(state.range(0));
  // Multiplying before dividing keeps the integer result exact: 1280 gives 720 and 1920 gives
  // 1080.
  const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Bench");
  engine::ui::screenOf(world).screenWidth = width;
  engine::ui::screenOf(world).screenHeight = height;
  world.createNode("camera", nullptr, &scene).addComponent<engine::Camera>().backgroundColor =
      engine::render::Color::hex(0xF6EBD9);
  engine::Node& floor = world.createNode("floor", nullptr, &scene);
  floor.addComponent<engine::SpriteRenderer>().setShape([](engine::render::DrawList& list, engine::render::Color) {
    list.fillRect({-10, -6, 20, 4}, engine::render::Color::hex(0xE0C49A));
  });
  // The puppet and the graph are loaded once and shared by all the nodes; each node has its own
  // controller and sprite.
  auto puppet = engine::PuppetLibrary::of(world).load(puppetPath());
  auto graph = engine::AnimationGraphParser("bench graph", engine::AnimationSystem::of(world).hooks()).parse(kGraph);
  for (int i = 0; i < puppets; ++i) {
    engine::Node& node = world.createNode("pup", nullptr, &scene);
    // Rows of eight from x = -8 to 8, each row 0.6 further along y: pup 9 stands at about (-5.7,
    // -0.9).
    node.localPosition = {-8.0f + 16.0f * float(i % 8) / 7.0f, -1.5f + 0.6f * float(i / 8), 0};
    auto& controller = node.addComponent<engine::AnimationController>(graph);
    // Odd pups rise and are mirrored, even ones stay; every third, from pup 0, is fluffy. A lone
    // pup is thus fluffy, staying and unmirrored.
    controller.play(i % 2 ? "rise" : "stay");
    auto& sprite = node.addComponent<engine::SpriteRenderer>();
    sprite.setPuppet(puppet);
    sprite.look = i % 3 ? "base" : "fluffy";
    sprite.flipX = i % 2;
  }
  engine::SceneRenderer& renderer = engine::SceneRenderer::of(world);
  // Ten untimed frames let first-use loading and buffer growth happen before the allocation count
  // is read.
  for (int i = 0; i < 10; ++i) {
    world.frame(1.0f / 60);
    renderer.render();
  }
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    // The world's update, animation included, is timed together with the drawing.
    world.frame(1.0f / 60);
    benchmark::DoNotOptimize(renderer.render().pixels().data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
}

BENCHMARK(SceneFrame)->Args({1, 1280})->Args({8, 1280})->Args({32, 1280})->Args({8, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
