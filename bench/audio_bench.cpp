// The software mixer's cost: one 1024-frame block of 32 looping stereo voices, each at its
// own pitch and with its volume changing every block, so resampling and gain ramps both run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "alloc_counter.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace {

constexpr int kVoices = 32;
constexpr int kBlock = 1024;
constexpr double kBlockSeconds = kBlock / 48000.0;

// Takes the samples as a device would, so the mixer renders rather than only advancing.
struct DiscardingOutput : engine::AudioOutput {
  float sum = 0;
  void write(const float* samples, int frames, int) override { sum += samples[2 * frames - 1]; }
};

std::shared_ptr<const engine::AudioClip> stereoTone(int index) {
  const int frames = 48000 * 2;
  std::vector<float> s(2 * static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / 48000;
    s[2 * static_cast<std::size_t>(i)] = static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * (200 + 13 * index) * t));
    s[2 * static_cast<std::size_t>(i) + 1] = static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * (300 + 7 * index) * t));
  }
  return engine::AudioClip::create("tone", 2, 48000, std::move(s));
}

void BM_MixBlock32Voices(benchmark::State& state) {
  engine::World world;
  auto& scene = world.scenes().createScene("bench");
  auto& audio = engine::AudioSystem::of(world);
  audio.setHostDriven(true);
  auto& output = static_cast<DiscardingOutput&>(audio.addOutput(std::make_unique<DiscardingOutput>()));
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < kVoices; ++i) {
    auto& s = world.createNode("voice", nullptr, &scene).addComponent<engine::AudioSource>();
    s.clip = stereoTone(i);
    s.loop = true;
    s.pitch = 0.75f + 0.5f * static_cast<float>(i) / kVoices;
    s.play();
    sources.push_back(&s);
  }
  audio.mix(kBlock);
  int block = 0;
  const std::uint64_t before = bench::allocationCount();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ++block;
    for (int i = 0; i < kVoices; ++i) sources[static_cast<std::size_t>(i)]->volume = 0.5f + 0.5f * static_cast<float>((block + i) % 2);
    audio.mix(kBlock);
  }
  const std::uint64_t allocations = bench::allocationCount() - before;
  benchmark::DoNotOptimize(output.sum);
  state.counters["allocs_per_block"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["voices_heard"] = audio.audibleVoiceCount();
  // Time spent per second of sound, as a percentage of one core.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  state.counters["pct_of_realtime"] = 100.0 * seconds / (kBlockSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MixBlock32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
