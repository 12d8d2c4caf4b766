/*
 * Steps audio sources through whole worlds at 60 frames a second and checks when they sound, where
 * they stand in their clip and what reaches the mix. A test builds an AudioWorld, adds a recording
 * output if it needs samples, starts a source and runs frames; one frame mixes 800 samples, so
 * playing times come out as exact frame counts. framesUntilSilent runs the world itself, so its
 * result counts on from the frames already run. Gain changes are ramped, so a changed level is
 * read from the last recorded sample.
 */
#include <gtest/gtest.h>

#include "AudioTestKit.h"

using namespace testing_audio;
using engine::AudioSource;

namespace {

// Frames of kDt until the source stops, given up after `limit`; -1 when it never stops.
int framesUntilSilent(AudioWorld& w, AudioSource& s, int limit = 400) {
  // The frame runs before the check, so the result includes the frame on which the state turned
  // false: a one-second clip gives 60.
  for (int frame = 1; frame <= limit; ++frame) {
    w.frames(1);
    if (!s.isPlaying()) return frame;
  }
  return -1;
}

struct LengthCase {
  const char* name;
  float pitch;
  int clipRate;
  float clipSeconds;
  float startTime;  // set before play(); negative: none
  // clipSeconds / |pitch| * 60, less what startTime skips: 1 / 1.5 s gives 40 frames, and starting
  // at 0.5 s of 1 s leaves 30.
  int framesPlaying;
};

// A clip of d seconds at pitch p sounds for d / |p| seconds of unscaled time, whatever the
// clip's own rate, and the playing state turns false on the frame that time is reached, with
// or without an output listening.
TEST(AudioSourcePlayback, PlaysForItsLengthOverPitch) {
  const LengthCase cases[] = {
      {"normal", 1, kRate, 1, -1, 60},
      {"double speed", 2, kRate, 1, -1, 30},
      {"half speed", 0.5f, kRate, 1, -1, 120},
      {"one and a half", 1.5f, kRate, 1, -1, 40},
      {"backward", -1, kRate, 1, -1, 60},
      {"backward double", -2, kRate, 1, -1, 30},
      {"clip at 24 kHz", 1, 24000, 1, -1, 60},
      {"clip at 24 kHz, double", 2, 24000, 1, -1, 30},
      {"started at half time", 1, kRate, 1, 0.5f, 30},
  };
  for (const LengthCase& c : cases) {
    for (bool listening : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (listening ? ", with output" : ", without output"));
      AudioWorld w;
      if (listening) w.record();
      auto& s = w.source("s", constantClip(0.1f, c.clipSeconds, c.clipRate));
      s.pitch = c.pitch;
      if (c.startTime >= 0) s.setTime(c.startTime);
      s.play();
      EXPECT_TRUE(s.isPlaying());
      EXPECT_EQ(framesUntilSilent(w, s), c.framesPlaying);
    }
  }
}

TEST(AudioSourcePlayback, NegativePitchPlaysBackwardFromTheEnd) {
  AudioWorld w;
  auto& out = w.record();
  const int n = kRate / 2;
  std::vector<float> rising(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) rising[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i) / n;
  auto& s = w.source("s", engine::AudioClip::create("rising", 1, kRate, rising));
  s.pitch = -1;
  s.play();
  EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
  w.frames(1);
  ASSERT_EQ(out.frames(), static_cast<std::size_t>(kFramesPerTick));
  // Backward play begins on the last sample, index 23999, and by the end of the frame has come
  // down to 23999 - 799 = 23200, which is n - kFramesPerTick.
  EXPECT_FLOAT_EQ(out.left(0), rising.back());
  EXPECT_FLOAT_EQ(out.left(kFramesPerTick - 1), rising[static_cast<std::size_t>(n - kFramesPerTick)]);
  EXPECT_NEAR(s.time(), 0.5f - kDt, 1e-3f);
}

TEST(AudioSourcePlayback, OneShotsOverlapAndFollowTheSource) {
  AudioWorld w;
  auto& out = w.record();
  auto& s = w.source("s", constantClip(0.9f, 5));  // the source's own clip is not played
  auto shot = constantClip(0.2f, 0.5f);
  s.playOneShot(shot);
  w.frames(15);
  s.playOneShot(shot, 0.5f);
  w.frames(1);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.2f + 0.1f, 1e-5f);
  // The source's volume also scales shots that are already sounding, on top of the scale they were
  // started with.
  s.volume = 0.5f;
  w.frames(2);  // past the gain ramp
  EXPECT_NEAR(out.left(out.frames() - 1), 0.5f * (0.2f + 0.1f), 1e-5f);
  // The first sounds in frames 1 to 30, the second in 16 to 45; the source plays until then.
  w.frames(13);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(out.left(out.frames() - 1), 0.5f * 0.1f, 1e-5f);
  // 31 frames have run and the second shot ends with frame 45, which leaves 14.
  EXPECT_EQ(framesUntilSilent(w, s), 14);
  EXPECT_EQ(w.audio.voiceCount(), 0);
}

TEST(AudioSourcePlayback, StopCutsTheClipAndItsOneShots) {
  AudioWorld w;
  auto& out = w.record();
  auto& s = w.looping("s", constantClip(0.1f, 1));
  s.playOneShot(constantClip(0.1f, 1));
  s.playOneShot(constantClip(0.1f, 1));
  w.frames(1);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // isPlaying() is false at once, but the mixer ramps the gain down, so the voices get two frames
  // to fade.
  w.frames(2);
  EXPECT_EQ(w.audio.voiceCount(), 0);
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
}

TEST(AudioSourcePlayback, PauseKeepsThePositionAndEitherCallResumes) {
  struct Resume {
    const char* name;
    void (AudioSource::*call)();
  };
  for (Resume r : {Resume{"unPause", &AudioSource::unPause}, Resume{"play", &AudioSource::play}}) {
    SCOPED_TRACE(r.name);
    AudioWorld w;
    auto& s = w.source("s", constantClip(0.1f, 1));
    s.play();
    w.frames(10);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    const auto kept = s.timeSamples();
    // 10 * 800 = 8000 samples; the 30 paused frames add nothing, so 60 - 10 = 50 remain after
    // resuming.
    EXPECT_EQ(kept, 10 * kFramesPerTick);
    w.frames(30);
    EXPECT_EQ(s.timeSamples(), kept);
    (s.*r.call)();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(framesUntilSilent(w, s), 50);
  }
}

TEST(AudioSourcePlayback, PlayRestartsAPlayingClip) {
  AudioWorld w;
  auto& s = w.source("s", constantClip(0.1f, 1));
  s.play();
  w.frames(20);
  // Starting again goes back to sample 0 without adding a voice, so the full 60 frames follow, not
  // the 40 that were left.
  s.play();
  EXPECT_EQ(s.timeSamples(), 0);
  EXPECT_EQ(w.audio.voiceCount(), 1);
  EXPECT_EQ(framesUntilSilent(w, s), 60);
}

TEST(AudioSourcePlayback, LoopWrapsAroundAndNeverEnds) {
  AudioWorld w;
  auto& s = w.looping("s", constantClip(0.1f, 0.5f));
  w.frames(100);
  EXPECT_TRUE(s.isPlaying());
  // 80000 samples into a 24000-sample clip is three full rounds and 8000 over; the remaining 16000
  // last the 20 frames expected below.
  EXPECT_EQ(s.timeSamples(), (100 * kFramesPerTick) % (kRate / 2));
  s.loop = false;  // read live: the clip ends at its next end
  EXPECT_EQ(framesUntilSilent(w, s), 20);
}

TEST(AudioSourcePlayback, MutedSourceKeepsPlayingSilently) {
  AudioWorld w;
  auto& out = w.record();
  auto& s = w.source("s", constantClip(0.5f, 1));
  s.mute = true;
  s.play();
  w.frames(30);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(out.peak(), 0.0f);
  s.mute = false;
  // Muted frames still advance the position: 30 muted and this one leave 29 of 60. The ramp back
  // to full gain fits within the frame's 800 samples.
  w.frames(1);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.5f, 1e-6f);
  EXPECT_EQ(framesUntilSilent(w, s), 29);
}

// The sources a node carries stop when the node goes inactive, through a parent too, or is
// destroyed; the mix is silent afterwards.
TEST(AudioSourcePlayback, SourceStopsWithItsNode) {
  enum class End { Deactivate, DeactivateParent, Destroy, DestroyParent, DisableComponent };
  for (End end : {End::Deactivate, End::DeactivateParent, End::Destroy, End::DestroyParent, End::DisableComponent}) {
    SCOPED_TRACE(static_cast<int>(end));
    AudioWorld w;
    auto& out = w.record();
    auto& parent = w.world.createNode("parent", nullptr, &w.scene);
    auto& node = w.world.createNode("n", &parent);
    auto& s = node.addComponent<AudioSource>();
    s.clip = constantClip(0.5f, 1);
    s.loop = true;
    s.play();
    s.playOneShot(constantClip(0.5f, 1));
    w.frames(1);
    // Some of the cases destroy the source, after which `s` must not be touched; the ref tells
    // whether it is still there.
    engine::Ref<AudioSource> ref = &s;
    switch (end) {
      case End::Deactivate: node.setActive(false); break;
      case End::DeactivateParent: parent.setActive(false); break;
      case End::Destroy: w.world.destroy(node); break;
      case End::DestroyParent: w.world.destroy(parent); break;
      case End::DisableComponent: s.setEnabled(false); break;
    }
    w.frames(2);
    if (ref) {
      EXPECT_FALSE(ref->isPlaying());
    }
    EXPECT_EQ(w.audio.voiceCount(), 0);
    EXPECT_EQ(out.left(out.frames() - 1), 0.0f);
  }
}

TEST(AudioSourcePlayback, InactiveSourceDoesNotPlayAndPlayOnAwakePlaysWhenEnabled) {
  AudioWorld w;
  auto& node = w.world.createNode("n", nullptr, &w.scene);
  node.setActive(false);
  auto& s = node.addComponent<AudioSource>();
  s.clip = constantClip(0.1f, 1);
  s.play();
  EXPECT_FALSE(s.isPlaying());
  // The play() above was dropped because the node was inactive. The flag is set before activation,
  // which is what starts the source.
  s.playOnAwake = true;
  node.setActive(true);
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourcePlayback, VoicesBeyondThePoolTakeTheQuietestPlace) {
  AudioWorld w;
  auto config = w.audio.getConfiguration();
  config.numVirtualVoices = 2;
  // Real voices are lowered too, because reset() refuses more real than virtual voices. It also
  // stops every sound, so it comes before any play().
  config.numRealVoices = 2;
  ASSERT_TRUE(w.audio.reset(config));
  auto& quiet = w.source("quiet", constantClip(0.1f, 1));
  auto& loud = w.source("loud", constantClip(0.1f, 1));
  auto& late = w.source("late", constantClip(0.1f, 1));
  quiet.volume = 0.2f;
  quiet.play();
  loud.play();
  // Both places are taken; the clips are equally loud, so quiet's volume of 0.2 against 1 makes it
  // the one to give way.
  late.play();
  EXPECT_FALSE(quiet.isPlaying());
  EXPECT_TRUE(loud.isPlaying());
  EXPECT_TRUE(late.isPlaying());
}

}  // namespace
