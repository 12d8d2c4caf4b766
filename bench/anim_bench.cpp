// The animation step of a full scene: 200 controllers on one ten-state graph, driven each
// frame by a component that reads their state and sets a trigger and a float, as the game's
// rules do. Every state carries a hook and a clip event; several transitions fire per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

constexpr int kControllers = 200;
constexpr float kFrame = 1.0f / 60;

struct Counter : engine::StateHook {
  int entered = 0;
  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override { ++entered; }
};

struct Watcher : engine::StateHook {
  float latest = 0;
  void onStateUpdate(engine::AnimationController&, const engine::AnimationStateInfo& s, int) override {
    latest = s.normalizedTime;
  }
};

// Plays the part of the game's per-frame rules.
class Driver : public engine::Component {
  CP_COMPONENT(Driver)
 public:
  explicit Driver(int phase) : frame_(phase) {}
  int beats = 0;
  void update() override {
    auto& c = *node().getComponent<engine::AnimationController>();
    ++frame_;
    if (c.isInState("s0") && frame_ % 20 == 0) c.setTrigger("go");
    c.setFloat("speed", c.normalizedTime() > 0.5f ? 1.5f : 1.0f);
    if (frame_ % 600 == 0) c.setTrigger("reset");
  }
  void beat() { ++beats; }
  CP_METHODS(Driver, CP_METHOD(Driver, beat))

 private:
  int frame_;
};

std::string tenStates() {
  std::string states, transitions;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "s" + std::to_string(i);
    if (i) states += ",";
    states += R"({"name": ")" + name + R"(", "length": 0.25, "speedParameter": "speed", "loop": )" +
              (i == 0 ? "true" : "false") + R"(, "hooks": [")" + (i % 2 ? "Counter" : "Watcher") +
              R"("], "events": [{"time": 0.5, "call": "beat"}]})";
    if (i == 0) continue;
    const std::string from = "s" + std::to_string(i - 1);
    transitions += R"({"from": ")" + from + R"(", "to": ")" + name + "\", " +
                   (i == 1 ? R"("conditions": [{"param": "go", "is": "set"}]},)" : R"("exitTime": 1},)");
  }
  transitions += R"({"from": "s9", "to": "s0", "exitTime": 1},)";
  transitions += R"({"from": "*", "to": "s0", "conditions": [{"param": "reset", "is": "set"}]},)";
  transitions += R"({"from": "s4", "to": "s0", "conditions": [{"param": "speed", "is": "greater", "value": 2}]})";
  return R"({"entry": "s0", "parameters": [{"name": "speed", "type": "float", "default": 1},
            {"name": "go", "type": "trigger"}, {"name": "reset", "type": "trigger"}],
            "states": [)" +
         states + "], \"transitions\": [" + transitions + "]}";
}

struct Scene200 {
  engine::World world;
  engine::AnimationSystem& system = engine::AnimationSystem::of(world);
  std::vector<engine::AnimationController*> controllers;

  Scene200() {
    system.hooks().add<Counter>("Counter");
    system.hooks().add<Watcher>("Watcher");
    auto graph = engine::AnimationGraph::fromJson(tenStates(), system.hooks(), "bench");
    auto& scene = world.scenes().createScene("bench");
    for (int i = 0; i < kControllers; ++i) {
      auto& node = world.createNode("dog", nullptr, &scene);
      node.addComponent<Driver>(i);
      controllers.push_back(&node.addComponent<engine::AnimationController>(graph));
    }
    // Past every first entry, so the run measures the steady state.
    for (int i = 0; i < 600; ++i) world.frame(kFrame);
  }
};

void report(benchmark::State& state, std::uint64_t allocations) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["controllers"] = kControllers;
}

// The whole frame: the drivers' updates and the evaluation in step 7.
void BM_Frame200Controllers(benchmark::State& state) {
  Scene200 s;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) s.world.frame(kFrame);
  report(state, bench::allocationCount() - before);
}
BENCHMARK(BM_Frame200Controllers);

// Step 7 alone, with the frame's time reused; every controller is sent round the cycle
// again once a second, as the drivers would.
void BM_Evaluate200Controllers(benchmark::State& state) {
  Scene200 s;
  int frame = 0;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    if (++frame % 60 == 0)
      for (auto* c : s.controllers) c->setTrigger("go");
    s.system.animate();
  }
  report(state, bench::allocationCount() - before);
}
BENCHMARK(BM_Evaluate200Controllers);

}  // namespace

BENCHMARK_MAIN();
