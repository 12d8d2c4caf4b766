// The frame loop's own cost: update dispatch per component, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/World.h"

namespace {

// The count passes through DoNotOptimize so that the compiler cannot drop the increment and leave
// an empty update to measure.
class Ticker : public engine::Component {
  CP_COMPONENT(Ticker)
 public:
  int ticks = 0;
  void update() override { benchmark::DoNotOptimize(++ticks); }
};

class Idle : public engine::Component {
  CP_COMPONENT(Idle)
};

void BM_UpdateDispatch(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  auto& scene = world.scenes().createScene("bench");
  for (int i = 0; i < count; ++i) {
    auto& node = world.createNode("n", nullptr, &scene);
    node.addComponent<Ticker>();
    node.addComponent<Idle>();  // components without update cost nothing per frame
  }
  // One frame before the counter is read keeps first-frame work and its allocations out of the
  // result.
  world.frame(1.0f / 60);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) world.frame(1.0f / 60);
  std::uint64_t allocations = bench::allocationCount() - before;
  // Inverting the rate gives time per Ticker: a 50 µs frame with 10000 of them reads as 5 ns. The
  // Idle components are not in the divisor, so any cost of theirs would raise this figure.
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
