#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

using namespace testing_audio;

namespace {

struct MixerWorld : AudioWorld {
  engine::AudioMixer& mixer = audio.createMixer("Main");
  engine::AudioMixerGroup& music = mixer.createGroup("Music");
  engine::AudioMixerGroup& sfx = mixer.createGroup("SFX");
  engine::AudioMixerGroup& ui = mixer.createGroup("UI", &sfx);
};

// A source is scaled by its group and every group above it.
TEST(AudioMixer, GroupVolumesMultiplyDownTheTree) {
  MixerWorld w;
  auto& out = w.record();
  auto& s = w.source("s", constantClip(0.4f, 1));
  s.outputAudioMixerGroup = &w.ui;
  w.mixer.master().setVolume(0.5f);
  w.sfx.setVolumeDb(-20);
  w.ui.setVolume(0.5f);
  w.music.setVolumeDb(-80);  // a sibling changes nothing
  s.play();
  w.frames(1);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.4f * 0.5f * 0.1f * 0.5f, 1e-6f);
  EXPECT_EQ(w.music.volume(), 0.0f);
  EXPECT_EQ(w.mixer.findGroup("UI"), &w.ui);
  EXPECT_EQ(w.mixer.findGroup("Master"), &w.mixer.master());
}

// Transitions blend linearly in decibels on unscaled time: halfway at half the time, at the
// snapshot's value at the end, whatever the time scale. Repeating the request every frame,
// as a per-frame rule does, neither restarts nor slows the blend.
TEST(AudioMixer, SnapshotTransitionBlendsOverItsTime) {
  for (bool repeated : {false, true}) {
    SCOPED_TRACE(repeated ? "requested every frame" : "requested once");
    MixerWorld w;
    w.world.time().timeScale = 0;
    auto& quiet = w.mixer.createSnapshot("quiet");
    quiet.setVolumeDb(w.music, -40);
    quiet.setVolumeDb(w.sfx, -10);
    w.sfx.setVolumeDb(-30);
    quiet.transitionTo(1.0f);
    for (int i = 0; i < 30; ++i) {
      w.frames(1);
      if (repeated) w.mixer.transitionTo(quiet, 1.0f);
    }
    EXPECT_NEAR(w.music.volumeDb(), -20, 1e-3f);
    EXPECT_NEAR(w.sfx.volumeDb(), -20, 1e-3f);
    EXPECT_NEAR(w.ui.volumeDb(), 0, 1e-6f);  // not in the snapshot
    for (int i = 0; i < 30; ++i) {
      w.frames(1);
      if (repeated) w.mixer.transitionTo(quiet, 1.0f);
    }
    EXPECT_FLOAT_EQ(w.music.volumeDb(), -40);
    EXPECT_FALSE(w.music.isTransitioning());
    EXPECT_EQ(w.mixer.targetSnapshot(), &quiet);
  }
}

// A new request blends from wherever the previous one had got to, and a zero time applies at
// once; snapshots naming different groups of one mixer run side by side.
TEST(AudioMixer, NewRequestStartsFromTheCurrentValue) {
  MixerWorld w;
  auto& down = w.mixer.createSnapshot("down");
  down.setVolumeDb(w.music, -40);
  auto& up = w.mixer.createSnapshot("up");
  up.setVolumeDb(w.music, 0);
  auto& sfxOff = w.mixer.createSnapshot("sfx off");
  sfxOff.setVolumeDb(w.sfx, -80);
  w.mixer.transitionTo(down, 1.0f);
  w.frames(30);
  w.mixer.transitionTo(up, 0.5f);
  w.mixer.transitionTo(sfxOff, 0);
  EXPECT_EQ(w.sfx.volume(), 0.0f);
  w.frames(15);
  EXPECT_NEAR(w.music.volumeDb(), -10, 1e-3f);
}

// The transition is heard: the mix follows the group's volume block by block.
TEST(AudioMixer, TransitionReachesTheMix) {
  MixerWorld w;
  auto& out = w.record();
  auto& s = w.source("s", constantClip(0.5f, 2));
  s.outputAudioMixerGroup = &w.music;
  s.play();
  auto& quiet = w.mixer.createSnapshot("quiet");
  quiet.setVolumeDb(w.music, -20);
  quiet.transitionTo(1.0f);
  w.frames(61);
  EXPECT_NEAR(out.left(out.frames() - 1), 0.05f, 1e-5f);
  EXPECT_NEAR(out.left(30 * kFramesPerTick), 0.5f * engine::dbToLinear(-10), 2e-3f);
}

TEST(AudioMixer, MixerRoutesIntoAGroupOfAnother) {
  MixerWorld w;
  auto& out = w.record();
  auto& other = w.audio.createMixer("Films");
  other.setOutputGroup(&w.music);
  w.music.setVolume(0.5f);
  auto& s = w.source("s", constantClip(0.5f, 1));
  s.outputAudioMixerGroup = &other.master();
  s.play();
  w.frames(1);
  EXPECT_NEAR(out.left(0), 0.25f, 1e-6f);
  EXPECT_EQ(w.audio.findMixer("Films"), &other);
}

}  // namespace
