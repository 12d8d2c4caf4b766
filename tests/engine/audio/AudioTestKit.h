/*
 * Builds a small engine world with a scene and audio system, generates clips with known samples,
 * and records the mix so that tests can compare it sample by sample. The recording holds only what
 * is mixed after record() was called. The constants belong together: 48000 / 60 = 800 samples per
 * frame.
 */
#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

// Small worlds, clips and a recording output shared by the audio tests.
namespace testing_audio {

constexpr float kDt = 1.0f / 60;     // 800 output frames per frame at 48 kHz
constexpr int kFramesPerTick = 800;
constexpr int kRate = 48000;

inline std::shared_ptr<const engine::AudioClip> constantClip(float value, float seconds, int rate = kRate) {
  // Rounded, since the float product can land just under a whole number and truncation would then
  // lose a sample.
  return engine::AudioClip::create("constant", 1, rate,
                                   std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)), value));
}

// Each sample is computed from its index in double precision, so no phase error builds up and the
// result can stand as the expected mix.
inline std::vector<float> sineSamples(float amplitude, float hz, int frames, int rate = kRate) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    s[static_cast<std::size_t>(i)] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return s;
}

inline std::shared_ptr<const engine::AudioClip> sineClip(float amplitude, float hz, float seconds, int rate = kRate) {
  return engine::AudioClip::create("sine", 1, rate, sineSamples(amplitude, hz, static_cast<int>(std::lround(seconds * rate)), rate));
}

// Keeps every block the mixer writes.
struct RecordingOutput : engine::AudioOutput {
  std::vector<float> samples;  // interleaved stereo
  int largestBlock = 0;
  // `frames` counts stereo pairs, so twice as many floats are copied.
  void write(const float* s, int frames, int) override {
    samples.insert(samples.end(), s, s + 2 * frames);
    if (frames > largestBlock) largestBlock = frames;
  }
  std::size_t frames() const { return samples.size() / 2; }
  // Unchecked: `frame` must be below frames(), so something must have been mixed before asking for
  // the last one.
  float left(std::size_t frame) const { return samples[2 * frame]; }
  float peak() const {
    float p = 0;
    for (float v : samples) p = std::fmax(p, std::fabs(v));
    return p;
  }
};

struct AudioWorld {
  // Declared first, because the scene and audio references below are initialised from it.
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::AudioSystem& audio = engine::AudioSystem::of(world);

  engine::AudioSource& source(const char* name, std::shared_ptr<const engine::AudioClip> clip = nullptr) {
    auto& s = world.createNode(name, nullptr, &scene).addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
  // A source that loops its clip, already playing.
  engine::AudioSource& looping(const char* name, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = source(name, std::move(clip));
    s.loop = true;
    s.play();
    return s;
  }
  RecordingOutput& record() {
    // The system owns the output; the cast holds because addOutput returns the object it was
    // given.
    return static_cast<RecordingOutput&>(audio.addOutput(std::make_unique<RecordingOutput>()));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt);
  }
};

}  // namespace testing_audio
