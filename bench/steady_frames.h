#pragma once
// The measure every whole-game benchmark takes: one frame of game logic per iteration (the
// time column is the time per frame), as game seconds per wall second; then the heap
// allocations per frame over `steadyFrames` further frames, which should stay at zero.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_counter.h"
#include "engine/core/World.h"

namespace bench {

// Whole-game benchmarks measure a fixed stretch of play: left to choose its own number of
// frames, the benchmark would play on for most of an hour of game time, through films, the
// ending and a reload, and measure those instead of the state it names.
constexpr int kMeasuredFrames = 60 * 60;

inline void runSteadyFrames(benchmark::State& state, engine::World& world, float frame, int steadyFrames) {
  std::uint64_t frames = 0;
  for (auto _ : state) {
    world.frame(frame);
    ++frames;
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(frames) * frame, benchmark::Counter::kIsRate);
  const std::uint64_t before = allocationCount();
  for (int i = 0; i < steadyFrames; ++i) world.frame(frame);
  state.counters["allocs_per_frame"] = static_cast<double>(allocationCount() - before) / steadyFrames;
}

}  // namespace bench
