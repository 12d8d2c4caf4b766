// The tween step of a frame with many tweens running, and the cost of starting one. The
// reference is the fastest published tween libraries: 64,000 tweens in about 0.6 ms a frame
// (about 9 ns a tween) with no allocation per tween.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Bench {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Bench");
  engine::Tweens& tweens = engine::Tweens::of(world);
};

void reportPerFrame(benchmark::State& state, std::int64_t tweens, std::uint64_t allocationsBefore) {
  const auto allocations = static_cast<double>(bench::allocationCount() - allocationsBefore);
  state.counters["tweens"] = static_cast<double>(tweens);
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
}

// Float tweens through a getter and a setter, looping back and forth so that all of them
// run in every frame; durations vary as a game's would. The second argument mixes four eases
// (one of them a sine) instead of the default one.
void BM_FloatTweensFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const bool mixedEases = state.range(1) != 0;
  Bench b;
  b.tweens.reserve(count);
  std::vector<float> values(count, 0.0f);
  const engine::Ease eases[] = {engine::Ease::OutQuad, engine::Ease::Linear, engine::Ease::InOutSine, engine::Ease::OutBack};
  for (std::size_t i = 0; i < count; ++i) {
    float& v = values[i];
    b.tweens.floatTo([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f + static_cast<float>(i % 7) * 0.25f)
        .ease(mixedEases ? eases[i % 4] : engine::Ease::OutQuad)
        .loops(-1, engine::LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) b.world.frame(kFrame);
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    b.world.frame(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  reportPerFrame(state, static_cast<std::int64_t>(count), before);
}
BENCHMARK(BM_FloatTweensFrame)
    ->ArgsProduct({{1000, 10000, 64000}, {0, 1}})
    ->ArgNames({"tweens", "mixed_eases"})
    ->Unit(benchmark::kMicrosecond);

// Node moves: each update resolves its node through the object registry and writes its
// position.
void BM_NodeMoveTweensFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Bench b;
  b.tweens.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    engine::Node& node = b.world.createNode("n", nullptr, &b.scene);
    b.tweens.moveTo(node, {static_cast<float>(i % 100), 5, 0}, 1.5f, engine::Space::Local)
        .loops(-1, engine::LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) b.world.frame(kFrame);
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) b.world.frame(kFrame);
  reportPerFrame(state, static_cast<std::int64_t>(count), before);
}
BENCHMARK(BM_NodeMoveTweensFrame)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// Starting a tween with options and a completion callback, on a warm pool. Every batch the
// tweens are cleared, as a scene load does, so the pool stays at its size.
void BM_TweenStart(benchmark::State& state) {
  constexpr int kBatch = 1024;
  Bench b;
  b.tweens.reserve(kBatch);
  float value = 0;
  int completions = 0;
  auto startOne = [&] {
    b.tweens.floatTo([&value] { return value; }, [&value](float x) { value = x; }, 1, 0.3f)
        .ease(engine::Ease::OutBack)
        .delay(0.1f)
        .onComplete([&completions] { ++completions; });
  };
  for (int i = 0; i < kBatch; ++i) startOne();
  b.tweens.clear();
  int started = 0;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    startOne();
    if (++started == kBatch) {
      b.tweens.clear();
      started = 0;
    }
  }
  state.counters["allocs_per_start"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_TweenStart);

}  // namespace

BENCHMARK_MAIN();
