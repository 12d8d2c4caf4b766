#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/SoftKneeLimiter.h"

using namespace testing_audio;

namespace {

float largestStep(const RecordingOutput& out) {
  float step = 0;
  for (std::size_t i = 1; i < out.frames(); ++i) step = std::fmax(step, std::fabs(out.left(i) - out.left(i - 1)));
  return step;
}

// A flat signal makes every step in the output a step in gain. Changes of volume, mute,
// pause, resume and stop all move the gain over a ramp, never at once.
TEST(SoftwareMixer, GainChangesAreRampedWithoutSteps) {
  AudioWorld w;
  auto& out = w.record();
  auto& s = w.looping("s", constantClip(0.5f, 1));
  w.frames(3);
  s.volume = 0.2f;
  w.frames(3);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.1f, 1e-6f);
  s.volume = 1;
  w.frames(3);
  s.mute = true;
  w.frames(3);
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
  s.mute = false;
  w.frames(3);
  s.pause();
  w.frames(3);
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
  s.unPause();
  w.frames(3);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.5f, 1e-6f);
  s.stop();
  w.frames(3);
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
  // A full-scale change of 0.5 spread over the ramp.
  EXPECT_LT(largestStep(out), 0.5f / engine::GainRamp::kFrames * 1.01f);
}

// Ramps run over a fixed number of samples, so small blocks ramp as smoothly as large ones.
TEST(SoftwareMixer, RampSpansBlocksSmallerThanIt) {
  AudioWorld w;
  auto config = w.audio.getConfiguration();
  config.dspBufferSize = 64;
  ASSERT_TRUE(w.audio.reset(config));
  w.audio.setHostDriven(true);
  auto& out = w.record();
  auto& s = w.source("s", constantClip(0.5f, 1));
  s.play();
  w.audio.mix(128);
  s.volume = 0;
  w.audio.mix(1024);
  EXPECT_EQ(out.largestBlock, 64);
  EXPECT_LT(largestStep(out), 0.5f / engine::GainRamp::kFrames * 1.01f);
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
}

TEST(SoftwareMixer, LimiterKeepsALoudMixWithinFullScale) {
  AudioWorld w;
  auto& out = w.record();
  for (int i = 0; i < 40; ++i) {
    auto& s = w.source("loud", sineClip(1, 110 + 7 * i, 0.5f));
    s.play();
  }
  w.frames(30);
  EXPECT_LE(out.peak(), 1.0f);
  EXPECT_GT(out.peak(), 0.8f);  // limited, not silenced
}

// Below the knee the limiter is the identity; at any level the curve stays under the ceiling.
TEST(SoftwareMixer, LimiterLeavesQuietMixesAloneAndBendsLoudOnesSoftly) {
  AudioWorld w;
  auto& out = w.record();
  auto& s = w.source("s", sineClip(0.5f, 440, 0.25f));
  s.play();
  w.frames(10);
  const auto expected = sineSamples(0.5f, 440, 8000);
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_FLOAT_EQ(out.left(i), expected[i]) << i;

  float previous = -200;
  for (float db = -20; db <= 20; db += 0.5f) {
    const float y = engine::SoftKneeLimiter::curveDb(db);
    EXPECT_LE(y, engine::SoftKneeLimiter::kThresholdDb);
    EXPECT_GE(y, previous);  // louder in, never quieter out
    previous = y;
  }
}

// Beyond the real-voice count the quietest voices are silenced but go on playing.
TEST(SoftwareMixer, VoiceLimitSilencesTheQuietest) {
  AudioWorld w;
  auto config = w.audio.getConfiguration();
  config.numRealVoices = 4;
  ASSERT_TRUE(w.audio.reset(config));
  auto& out = w.record();
  std::vector<engine::AudioSource*> sources;
  for (int i = 1; i <= 6; ++i) {
    auto& s = w.source("s", constantClip(1, 1));
    s.volume = 0.01f * static_cast<float>(i);
    s.play();
    sources.push_back(&s);
  }
  w.frames(1);
  EXPECT_EQ(w.audio.voiceCount(), 6);
  EXPECT_EQ(w.audio.audibleVoiceCount(), 4);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.03f + 0.04f + 0.05f + 0.06f, 1e-5f);
  for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
  // When a loud one ends, a silenced one is heard again.
  sources.back()->stop();
  w.frames(2);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.02f + 0.03f + 0.04f + 0.05f, 1e-5f);
}

TEST(SoftwareMixer, MonoSpeakerModeCarriesTheSameMixOnBothChannels) {
  AudioWorld w;
  auto config = w.audio.getConfiguration();
  config.speakerMode = engine::AudioSpeakerMode::Mono;
  ASSERT_TRUE(w.audio.reset(config));
  auto& out = w.record();
  auto& s = w.source("s", engine::AudioClip::create("left only", 2, kRate, {0.4f, 0.0f, 0.4f, 0.0f}));
  s.play();
  w.frames(1);
  EXPECT_FLOAT_EQ(out.samples[0], 0.2f);
  EXPECT_FLOAT_EQ(out.samples[1], 0.2f);
}

// A reset applies the new configuration and stops every sound, as a device reset does; a
// configuration out of range is refused and changes nothing.
TEST(AudioConfigurationReset, AppliesAndStopsOrRefuses) {
  struct Case {
    const char* name;
    void (*change)(engine::AudioConfiguration&);
    bool accepted;
  };
  const Case cases[] = {
      {"small buffer", [](engine::AudioConfiguration& c) { c.dspBufferSize = 256; }, true},
      {"fewer voices", [](engine::AudioConfiguration& c) { c.numRealVoices = 8, c.numVirtualVoices = 16; }, true},
      {"no real voice", [](engine::AudioConfiguration& c) { c.numRealVoices = 0; }, false},
      {"more real than virtual", [](engine::AudioConfiguration& c) { c.numRealVoices = 20, c.numVirtualVoices = 10; }, false},
      {"zero buffer", [](engine::AudioConfiguration& c) { c.dspBufferSize = 0; }, false},
      {"no sample rate", [](engine::AudioConfiguration& c) { c.sampleRate = 0; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto& out = w.record();
    auto& s = w.source("s", constantClip(0.1f, 1));
    s.play();
    w.frames(1);
    const engine::AudioConfiguration before = w.audio.getConfiguration();
    engine::AudioConfiguration wanted = before;
    c.change(wanted);
    EXPECT_EQ(w.audio.reset(wanted), c.accepted);
    EXPECT_EQ(w.audio.getConfiguration(), c.accepted ? wanted : before);
    EXPECT_EQ(s.isPlaying(), !c.accepted);
    out.largestBlock = 0;
    s.play();
    w.frames(2);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(out.largestBlock, std::min(kFramesPerTick, w.audio.getConfiguration().dspBufferSize));
  }
}

}  // namespace
