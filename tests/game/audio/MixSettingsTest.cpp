/*
 * Checks how game state, platform and stored settings reach the audio mix. The first part sets
 * pause and film flags and watches two mixer groups blend over time. The second creates the
 * settings component under several platforms and compares the audio configuration before and
 * after. The third seeds a key-value store, starts the sound settings and follows volume and mute
 * into both the master group and the stored text.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoundTestKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/KeyCode.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/AudioSettingsManager.h"
#include "game/audio/AudioVolumeManager.h"
#include "game/audio/SoundSettings.h"
#include "game/records/GameUIStateShared.h"

namespace {

using sound_test::kDt;

// The stage and room groups of the game's mixer, with the four snapshots the manager moves
// between (the pause pair on the room, the film pair on the stage).
struct MixWorld {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::AudioMixer& mixer = engine::AudioSystem::of(world).createMixer("Game");
  engine::AudioMixerGroup& stage = mixer.createGroup("Stage");
  engine::AudioMixerGroup& room = mixer.createGroup("World", &stage);
  GameUIStateShared& flags = world.createNode("flags", nullptr, &scene).addComponent<GameUIStateShared>();
  AudioVolumeManager* manager = nullptr;

  MixWorld() {
    // Each snapshot sets the level of one group only, so the pause pair and the film pair can
    // blend at the same time without overwriting each other.
    auto snapshot = [&](const char* name, engine::AudioMixerGroup& group, float db) {
      auto& s = mixer.createSnapshot(name);
      s.setVolumeDb(group, db);
      return &s;
    };
    manager = &world.createNode("mix", nullptr, &scene).addComponent<AudioVolumeManager>();
    manager->pausedSnapshot = snapshot("Paused", room, -10);
    manager->playingSnapshot = snapshot("Playing", room, 0);
    manager->videoSnapshot = snapshot("Video", stage, -80);
    manager->worldSnapshot = snapshot("World", stage, 0);
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
  // number does not lose one.
  void seconds(float s) {
    for (int i = 0; i < int(s / kDt + 0.5f); ++i) world.frame(kDt);
  }
};

// Pausing during a film: the pause mix comes in over 0.2 s while the film mix, asked for
// every frame, goes on blending over its own 1.5 s.
TEST(AudioVolumeManager, PauseAndFilmBlendSideBySide) {
  MixWorld w;
  w.flags.isPaused = false;
  w.seconds(0.5f);
  EXPECT_FLOAT_EQ(w.room.volumeDb(), 0);
  EXPECT_FLOAT_EQ(w.stage.volumeDb(), 0);

  w.flags.isVideoPlaying = true;
  w.seconds(0.5f);
  w.flags.isPaused = true;
  // The film mix is now 0.75 s into its 1.5 s, while the pause mix has had more than its 0.2 s.
  w.seconds(0.25f);
  EXPECT_NEAR(w.room.volumeDb(), -10, 0.01) << "the pause mix reached in its 0.2 s";
  EXPECT_LT(w.stage.volumeDb(), -20);
  EXPECT_GT(w.stage.volumeDb(), -80) << "the film mix still on its way";
  // Brings the film blend to 1.65 s, past its end. Had the pause restarted it, 1.15 s would not be
  // enough.
  w.seconds(0.9f);
  EXPECT_NEAR(w.stage.volumeDb(), -80, 0.01);

  w.flags.isPaused = false;
  w.flags.isVideoPlaying = false;
  w.seconds(0.35f);
  EXPECT_NEAR(w.room.volumeDb(), 0, 0.01);
  EXPECT_NEAR(w.stage.volumeDb(), 0, 0.01) << "back to the world mix in 0.3 s";
}

TEST(AudioSettingsManager, PicksTheProcessingBlockForThePlatformAndSaysSo) {
  using P = engine::RuntimePlatform;
  const struct {
    P platform;
    int size;
  } cases[] = {{P::Android, 256},       {P::IPhonePlayer, 256}, {P::LinuxPlayer, 256},  {P::OSXPlayer, 256},
               {P::WindowsPlayer, 1024}, {P::WindowsEditor, 1024}, {P::WebGLPlayer, 1024}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::runtimePlatformName(c.platform)));
    sound_test::LogCapture log;
    engine::World world;
    // The platform has to be set before the settings component is created, since the test runs no
    // frame and the component picks the size as it is added.
    world.addService<engine::Application>().setPlatform(c.platform);
    engine::AudioConfiguration before = engine::AudioSystem::of(world).getConfiguration();
    // Gives another field a chosen value, so the comparison below would notice a reset that fell
    // back to defaults instead of carrying the configuration over.
    before.numRealVoices = 20;
    engine::AudioSystem::of(world).reset(before);
    world.createNode("settings", nullptr, &world.scenes().createScene("S")).addComponent<AudioSettingsManager>();
    const engine::AudioConfiguration after = engine::AudioSystem::of(world).getConfiguration();
    EXPECT_EQ(after.dspBufferSize, c.size);
    before.dspBufferSize = c.size;
    EXPECT_EQ(after, before) << "only the block size changes";
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("[ Audio Settings ] New audio dsp buffer size: " + std::to_string(c.size)),
              std::string::npos)
        << log.lines.back();
  }
}

// The store is declared before the world, which holds a pointer to it, and so is destroyed after
// it.
struct SettingsWorld {
  engine::MemoryKeyValueStore store;
  engine::World world;
  engine::AudioMixer& mixer = engine::AudioSystem::of(world).createMixer("Game");
  SoundSettings* settings = nullptr;

  explicit SettingsWorld(const char* stored = nullptr) {
    if (stored) store.set(SoundSettings::kKey, stored);
    world.provide<engine::KeyValueStore>(&store);
    engine::Node& node = world.createNode("mix", nullptr, &world.scenes().createScene("S"));
    // The node stays inactive while the component is added, so the master group is already set
    // when activation starts the settings.
    node.setActive(false);
    settings = &node.addComponent<SoundSettings>();
    settings->master = &mixer.master();
    node.setActive(true);
  }
  std::string stored() const { return store.get(SoundSettings::kKey).value_or("(none)"); }
};

TEST(SoundSettings, StoredVolumeAndMuteReachTheMixAtStart) {
  const struct {
    const char* stored;
    float volume;
    bool muted;
    float master;
    bool warns;
  } cases[] = {
      {nullptr, 1, false, 1, false},
      {R"({"volume":0.3,"muted":false})", 0.3f, false, 0.3f, false},
      {R"({"volume":0.7,"muted":true})", 0.7f, true, 0, false},
      {R"({"volume":7,"muted":false})", 1, false, 1, false},  // out of range: clamped
      {R"({"volume":"loud"})", 1, false, 1, true},
      {"not json", 1, false, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
    sound_test::LogCapture log;
    SettingsWorld w(c.stored);
    EXPECT_NEAR(w.settings->volume(), c.volume, 1e-6);
    EXPECT_EQ(w.settings->muted(), c.muted);
    EXPECT_NEAR(w.mixer.master().volume(), c.master, 1e-6);
    // Only text that cannot be read as settings warns; the out-of-range 7 is clamped to 1
    // silently.
    EXPECT_EQ(!log.lines.empty(), c.warns);
    if (c.stored) {
      // Holds even for clamped or unreadable text: the store keeps what it had until a setting is
      // changed.
      EXPECT_EQ(w.stored(), c.stored) << "reading never rewrites";
    }
  }
}

TEST(SoundSettings, ChangesAreRoundedAppliedAndStoredAtOnceAndMKeyMutes) {
  SettingsWorld w;
  // Float steps like these land slightly off 0.3; the stored text below shows a clean 0.3 only
  // because the value is rounded.
  w.settings->setVolume(0.5f - 0.1f - 0.1f + 0.0000001f);
  EXPECT_FLOAT_EQ(w.settings->volume(), 0.3f);
  EXPECT_FLOAT_EQ(w.mixer.master().volume(), 0.3f);
  EXPECT_EQ(w.stored(), R"({"volume":0.3,"muted":false})");
  w.settings->setVolume(-2);
  EXPECT_EQ(w.stored(), R"({"volume":0.0,"muted":false})");

  w.settings->setVolume(0.8f);
  // Counts 12 places on from A, which relies on the letter key codes being consecutive.
  const auto m = engine::KeyCode(int(engine::KeyCode::A) + ('m' - 'a'));
  w.world.input().setKey(m, true);
  w.world.frame(kDt);
  w.world.frame(kDt);  // held: one press, one change
  EXPECT_TRUE(w.settings->muted());
  EXPECT_FLOAT_EQ(w.mixer.master().volume(), 0);
  EXPECT_EQ(w.stored(), R"({"volume":0.8,"muted":true})");
  // The key has to be seen released for a frame before the next press counts as a new one.
  w.world.input().setKey(m, false);
  w.world.frame(kDt);
  w.world.input().setKey(m, true);
  w.world.frame(kDt);
  EXPECT_FALSE(w.settings->muted());
  // Muting left the volume itself at 0.8, so unmuting can bring it back.
  EXPECT_FLOAT_EQ(w.mixer.master().volume(), 0.8f);
}

}  // namespace
