/*
 * Checks the components that set the pace and cost of frames: fixed steps, target frame rate,
 * screen sleep and texture size. FixedUpdateManager is tested alone, by asking DoStep until it
 * refuses. The others sit on nodes of a PacingWorld and are judged by what they write to the
 * world's screen settings and, for frame rate and textures, by their log lines. The platform is
 * set before the component that depends on it is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/Screen.h"
#include "game/display/FixedUpdateManager.h"
#include "game/display/FrameRateManager.h"
#include "game/display/SetMasterTextureLimit.h"
#include "game/display/SleepManager.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/RecordWorld.h"

namespace {

TEST(FixedUpdateManager, StepsUpToTheClockAndDropsABacklogPastElevenSteps) {
  FixedUpdateManager steps;
  // With a step of 0.02 s, steps fall due at 0.02 and 0.04. Leaving out the one that equals the
  // clock would give 1.
  steps.PrepareStep(0.04f, 0.02f);
  int taken = 0;
  while (steps.DoStep()) ++taken;
  EXPECT_EQ(taken, 2) << "a step due exactly at the time is taken";
  // From 0.04 to 1.0 there are 48 steps due. Eleven of them reach only 0.26, so fixedTime has to
  // be moved on to the clock, or the next call would face the same backlog.
  steps.PrepareStep(1.0f, 0.02f);
  taken = 0;
  while (steps.DoStep()) ++taken;
  EXPECT_EQ(taken, 11);
  EXPECT_FLOAT_EQ(steps.fixedTime, 1.0f) << "the rest of the backlog is dropped";
}

struct PacingWorld : testing_records::RecordWorld {
  // Strips the time from each log line so that the texts can be compared exactly.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& l : log.lines) out.push_back(testing_records::withoutTime(l.text));
    return out;
  }
};

TEST(FrameRateManager, AnIPhoneRunsAtThirtyAndAtOneHundredTwentyWhileSmoothMotionIsShown) {
  PacingWorld w;
  w.world.addService<engine::Application>().setPlatform(engine::RuntimePlatform::IPhonePlayer);
  w.world.createNode("pacing", nullptr, &w.scene).addComponent<FrameRateManager>();
  engine::Node& film = w.world.createNode("film", nullptr, &w.scene);
  // Inactive before the component is added, so the film doesn't ask for smooth motion until the
  // test shows it.
  film.setActive(false);
  film.addComponent<SmoothFramerateObject>();
  auto rate = [&] { return engine::ui::screenOf(w.world).targetFrameRate; };
  w.world.frame(0.1f);
  w.world.frame(0.1f);
  EXPECT_EQ(rate(), 30);
  film.setActive(true);
  w.world.frame(0.1f);
  EXPECT_EQ(rate(), 120);
  film.setActive(false);
  w.world.frame(0.1f);
  EXPECT_EQ(rate(), 30);
  // Four frames have run with the rates 30, 30, 120 and 30. Three lines therefore mean that the
  // second frame, with nothing changed, wrote none. Lines from other components are filtered out.
  std::vector<std::string> said;
  for (const auto& l : w.lines())
    if (l.find("Frame Rate Manager") != std::string::npos) said.push_back(l);
  EXPECT_EQ(said, (std::vector<std::string>{"[ Frame Rate Manager ] Set target frame rate 30",
                                            "[ Frame Rate Manager ] Set target frame rate 120",
                                            "[ Frame Rate Manager ] Set target frame rate 30"}))
      << "only changes are written";
}

TEST(SleepManager, KeepsTheScreenAwakeOnlyWhileAFilmPlays) {
  PacingWorld w;
  auto& flags = w.world.createNode("flags", nullptr, &w.scene).addComponent<GameUIStateShared>();
  w.world.createNode("sleep", nullptr, &w.scene).addComponent<SleepManager>();
  flags.isVideoPlaying = true;
  w.world.frame(0.1f);
  EXPECT_TRUE(engine::ui::screenOf(w.world).neverSleep);
  // The component keeps following the flag, so the end of a film has to release the screen again.
  flags.isVideoPlaying = false;
  w.world.frame(0.1f);
  EXPECT_FALSE(engine::ui::screenOf(w.world).neverSleep);
}

TEST(SetMasterTextureLimit, HalvesTexturesOnSmallMemoryButNeverInTheBrowser) {
  // 1499 and 1500 sit on either side of the limit, which itself counts as enough. The browser case
  // has far less memory and still keeps full resolution, so the platform must be tested before the
  // memory.
  const struct {
    engine::RuntimePlatform platform;
    long memory;
    int limit;
    const char* said;
  } cases[] = {
      {engine::RuntimePlatform::Android, 1499, 1, "use first mip map ( = half resolution textures)"},
      {engine::RuntimePlatform::Android, 1500, 0, "use full resolution textures"},
      {engine::RuntimePlatform::WebGLPlayer, 512, 0, "always use full resolution textures for webgl"},
  };
  for (const auto& c : cases) {
    PacingWorld w;
    w.world.addService<engine::Application>().setPlatform(c.platform);
    engine::ui::screenOf(w.world).systemMemoryMegabytes = c.memory;
    // No frame is run after this, so the limit has to be set as the component is added; platform
    // and memory must be in place by then.
    w.world.createNode("quality", nullptr, &w.scene).addComponent<SetMasterTextureLimit>();
    EXPECT_EQ(engine::ui::screenOf(w.world).masterTextureLimit, c.limit);
    const auto lines = w.lines();
    // Stops the test here if there are fewer than two lines, since size() - 2 would wrap around
    // and index out of range.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "[ QualitySettings ] memory: " + std::to_string(c.memory));
    EXPECT_EQ(lines.back(), std::string("[ QualitySettings ] ") + c.said);
  }
}

}  // namespace
