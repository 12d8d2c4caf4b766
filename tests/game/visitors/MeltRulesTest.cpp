#include <gtest/gtest.h>

#include <cstdint>

#include "FilmTestKit.h"
#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/visitors/melt/game_melt2_controller.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

// Main_Scene at a count, unpaused, with a short wait before melting so a test idles briefly.
struct MeltWorld : scene_test::MainSceneWorld {
  explicit MeltWorld(std::int64_t count, float wait = 1) : scene_test::MainSceneWorld(count) {
    flags->isPaused = false;
    melt().meltCountEnable = true;
    melt().meltWaitCount = wait;
  }
  MeltCount& melt() const { return *named("game_melt")->getComponent<MeltCount>(); }
  game_melt2_controller& melted() const { return *named("game_igaguri")->getComponent<game_melt2_controller>(); }
  engine::AnimationController& dog() const { return *named("game_igaguri")->getComponent<engine::AnimationController>(); }
  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameTime);
  }
  // The dog lying melted at `progress`, as the melt film leaves it.
  void meltTo(float progress) {
    dog().play("game_melt_2", 0, progress);
    frames(1);
  }
};

// The idle time runs only between counts 10 and 199 and while nobody holds the button.
TEST(MeltRules, TheIdleTimeRunsOnlyInTheMiddleOfTheSessionWithTheButtonAlone) {
  struct Case {
    std::int64_t count;
    bool melts;
  };
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{199, true}}) {
    SCOPED_TRACE(c.count);
    MeltWorld w(c.count);
    w.frames(120);
    EXPECT_EQ(w.named("game_melt_movie")->activeSelf(), c.melts);
  }
}

TEST(MeltRules, HoldingForOneFrameRestartsTheIdleTimeReleasingDoesNot) {
  MeltWorld w(50);
  w.frames(50);
  const float before = w.melt().count;
  EXPECT_GT(before, 0.8f);
  w.hold(true);
  w.frames(1);
  EXPECT_EQ(w.melt().count, 0);
  w.hold(false);
  w.frames(1);
  EXPECT_GT(w.melt().count, 0);
  EXPECT_LT(w.melt().count, 0.05f);
}

// Enabled again while its film prepares, the counter hides the film and starts over.
TEST(MeltRules, EnablingTheCounterAgainWhileTheFilmPreparesReturnsToReady) {
  MeltWorld w(50);
  w.named("game_melt_movie")->getComponent<engine::VideoPlayer>()->film = nullptr;  // never prepared
  w.frames(70);
  ASSERT_EQ(w.melt().state, MeltCount::State::WaitingForVideo);
  ASSERT_TRUE(w.named("game_melt_movie")->activeSelf());
  w.melt().setEnabled(false);
  w.melt().setEnabled(true);
  w.frames(1);
  EXPECT_EQ(w.melt().state, MeltCount::State::Ready);
  EXPECT_FALSE(w.named("game_melt_movie")->activeSelf());
  EXPECT_LT(w.melt().count, 0.05f);
}

// One frame with a tap takes back exactly 0.05 and adds nothing; one without adds 0.2 per
// second; the melt holds at 1; reaching 0 ends the melt in that frame.
TEST(MeltRules, TapsTakeBackMeltingAddsAndTheEndsHold) {
  struct Case {
    const char* what;
    float from;
    bool tap;
    float expected;  // progress after the frame; below 0: recovered
  };
  const Case cases[] = {
      {"tap", 0.5f, true, 0.45f},
      {"no tap", 0.5f, false, 0.5f + kFrameTime * game_melt2_controller::kMeltPerSecond},
      {"held at 1", 0.999f, false, 1},
      {"tapped back to 0", 0.04f, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeltWorld w(50, 1000);
    w.named("game_igaguri")->getComponent<hukkin_02>()->setEnabled(false);
    w.dog().play("game_melt_2", 0, c.from);
    w.frames(1);  // the melt state is entered (and plays on by a frame of its own length)
    w.hold(c.tap);
    w.frames(1);  // the controller's frame
    w.hold(false);
    if (c.expected < 0) {
      EXPECT_LE(w.melted().meltProgress, 0);
      EXPECT_NE(w.dog().currentStateName(), "game_melt_2");
      EXPECT_TRUE(w.named("game_igaguri")->getComponent<hukkin_02>()->enabled());
      EXPECT_EQ(w.melt().state, MeltCount::State::Ready);
    } else {
      // The state's own playback adds a frame of its ten seconds before the controller reads it.
      EXPECT_NEAR(w.melted().meltProgress, c.expected, 0.002f);
    }
  }
}

// A melt below 200 loses the session's buddha appearances; with three or more behind it the
// dog also earns the small buddha.
TEST(MeltRules, AMeltLosesTheBuddhaAppearances) {
  struct Case {
    std::int32_t appearances;
    bool smallBuddha;
  };
  for (const Case& c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.appearances);
    MeltWorld w(50, 1000);
    GameSession::TotalBuddhaAppearances(c.appearances);
    w.meltTo(0.5f);
    w.frames(1);
    EXPECT_EQ(GameSession::TotalBuddhaAppearances(), 0);
    bool logged = false;
    for (const auto& line : w.log.lines) logged = logged || line.text == "small_buddha";
    EXPECT_EQ(logged, c.smallBuddha);
  }
}

}  // namespace
