#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "UnlockableWorld.h"
#include "engine/core/Node.h"
#include "game/play/autoplay/VisitorTactics.h"
#include "game/visitors/mouse_controller.h"

namespace {

using unlockable_test::UnlockableWorld;
using MouseExit = VisitorTactics::MouseExit;

// A returning player after one finish: the roster holds the mouse, which takes the button at
// count 3 for its climb. The button must come back and the count go on, visit after visit.
TEST(Mouse, ClimbsOnAtThreeGivesTheButtonBackAndTheCountGoesOn) {
  UnlockableWorld w(0, {CharacterType::Mouse});
  engine::Node& mouse = *w.named("game_mouse");
  std::int64_t shownAt = -1;
  int visits = 0;
  bool wasShown = false;
  ASSERT_TRUE(w.runUntil([&] {
    if (mouse.activeSelf() && !wasShown) {
      ++visits;
      if (shownAt < 0) shownAt = w.count();
    }
    wasShown = mouse.activeSelf();
    return w.count() >= 60;
  }, 240)) << "the count stalled at " << w.count();
  EXPECT_EQ(shownAt, 3);
  EXPECT_GE(visits, 2) << "the mouse comes back after leaving";
}

// Each of the four ways of leaving, played for by the built-in player: the mouse plays its
// exit, the dog moves and answers the button again, the next visit is drawn 13 to 33 counts
// on, and the count goes on.
TEST(Mouse, EachWayOfLeavingHandsTheDogBackAndDrawsTheNextVisit) {
  struct Case {
    const char* name;
    MouseExit exit;
    std::int64_t arrival;  // the count the mouse comes at (the session resumes just below)
    std::vector<CharacterType> roster;
    const char* exitState;  // "" when the mouse simply goes
    bool freezesDog;
  };
  const Case cases[] = {
      {"forced after its counts", MouseExit::ByCount, 3, {CharacterType::Mouse}, "game_mouse_6_exit_f", true},
      {"pushed off at the third hold stage", MouseExit::PushedOff, 3, {CharacterType::Mouse}, "game_mouse_6_exit", false},
      {"blown off by the elephant's strong spray", MouseExit::ByElephant, 69,
       {CharacterType::Mouse, CharacterType::Elephant}, "game_mouse_6_exit_f_mouse", true},
      {"when the melt film starts", MouseExit::ByMelt, 3, {CharacterType::Mouse}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnlockableWorld w(c.arrival - 1, c.roster);
    w.schedule().mouseAppearNum = c.arrival - w.schedule().mouseAppearFirstNum;
    w.player.tactics().playFor(c.exit);
    engine::Node& mouse = *w.named("game_mouse");
    auto& rider = *mouse.getComponent<mouse_controller>();
    ASSERT_TRUE(w.runUntil([&] { return mouse.activeSelf(); }, 30));
    EXPECT_EQ(w.count(), c.arrival);
    // The elephant needs a few counts to come and stand; its visit is not the count's to end.
    if (c.exit == MouseExit::ByElephant) rider.DisappearNum = c.arrival + 100;
    EXPECT_FALSE(w.motion().hukkinEnable) << "the climb holds the dog";
    ASSERT_TRUE(w.runUntil([&] { return w.controllerOf("game_mouse").isInState("game_mouse_1_loop"); }, 5));
    w.world.frame(unlockable_test::kFrameTime);  // the rules see the end of the climb
    EXPECT_TRUE(w.motion().hukkinEnable) << "riding, the player drives the dog again";

    std::set<std::string> seen;
    bool dogFrozen = false;
    float meltShownFor = -1;
    ASSERT_TRUE(w.runUntil([&] {
      seen.emplace(w.controllerOf("game_mouse").currentStateName());
      dogFrozen = dogFrozen || !w.dogAnimation().enabled();
      if (c.exit == MouseExit::ByMelt && meltShownFor < 0 && w.controllerOf("game_mouse").isInState("game_mouse_1_loop")) {
        w.named("game_melt_movie")->setActive(true);  // the melt film's node, as the melt shows it
        meltShownFor = 0;
      } else if (meltShownFor >= 0) {
        meltShownFor += unlockable_test::kFrameTime;
      }
      return !mouse.activeSelf();
    }, 120));
    const std::int64_t leftAt = w.count();
    if (*c.exitState) {
      EXPECT_TRUE(seen.count(c.exitState)) << "no " << c.exitState;
    }
    EXPECT_EQ(dogFrozen, c.freezesDog) << "only a forced exit freezes the dog";
    if (c.exit == MouseExit::ByMelt) {
      EXPECT_NEAR(meltShownFor, 0.5f, 0.05f);
    }
    if (c.exit == MouseExit::ByCount) {
      EXPECT_EQ(leftAt, rider.DisappearNum);
    }
    EXPECT_TRUE(w.dogAnimation().enabled());
    EXPECT_TRUE(w.motion().hukkinEnable);
    const std::int64_t next = w.schedule().mouseAppearNum + w.schedule().mouseAppearFirstNum;
    EXPECT_GE(next, leftAt + 13);
    EXPECT_LE(next, leftAt + 33);
    w.named("game_melt_movie")->setActive(false);
    w.player.tactics().playFor(MouseExit::ByCount);
    EXPECT_TRUE(w.runUntilCount(leftAt + 2, 30)) << "stuck at " << w.count();
  }
}

// Left alone with the mouse on its knee, the dog melts: the mouse leaves half a second into the
// melt film, and once the player taps the dog back the count goes on and the mouse is drawn
// again.
TEST(Mouse, LeavesWhenTheDogMeltsUnderIt) {
  constexpr std::int64_t kArrival = 12;  // the dog melts only from count 10 on
  UnlockableWorld w(kArrival - 1, {CharacterType::Mouse});
  w.schedule().mouseAppearNum = kArrival - w.schedule().mouseAppearFirstNum;
  engine::Node& mouse = *w.named("game_mouse");
  engine::Node& meltFilm = *w.named("game_melt_movie");
  ASSERT_TRUE(w.runUntil([&] { return w.controllerOf("game_mouse").isInState("game_mouse_1_loop"); }, 40));
  w.player.tactics().playFor(MouseExit::ByMelt);  // lets go and waits

  ASSERT_TRUE(w.runUntil([&] { return meltFilm.activeSelf(); }, 40)) << "the idle dog melts";
  EXPECT_TRUE(mouse.activeSelf());
  float shownFor = 0;
  ASSERT_TRUE(w.runUntil([&] {
    shownFor += unlockable_test::kFrameTime;
    return !mouse.activeSelf();
  }, 5));
  EXPECT_NEAR(shownFor, 0.5f, 0.05f);
  const std::int64_t leftAt = w.count();

  w.player.tactics().playFor(MouseExit::ByCount);  // taps the puddle back into a dog
  ASSERT_TRUE(w.runUntilCount(leftAt + 2, 60)) << "stuck at " << w.count();
  const std::int64_t next = w.schedule().mouseAppearNum + w.schedule().mouseAppearFirstNum;
  EXPECT_GE(next, leftAt + 13);
  EXPECT_LE(next, leftAt + 33);
}

// The mouse never climbs onto a dog the elephant is facing: it is hidden again at once, the
// button stays the player's and a new visit is drawn.
TEST(Mouse, ArrivingWhileTheElephantIsOnStageLeavesAtOnce) {
  UnlockableWorld w(2, {CharacterType::Mouse});
  w.named("game_elephant")->setActive(true);
  engine::Node& mouse = *w.named("game_mouse");
  bool everShownAfterAFrame = false;
  ASSERT_TRUE(w.runUntil([&] {
    everShownAfterAFrame = everShownAfterAFrame || mouse.activeSelf();
    return w.logged("ゾウが元から居たのでネズミ出現しない");
  }, 30));
  EXPECT_FALSE(everShownAfterAFrame);
  EXPECT_TRUE(w.motion().hukkinEnable);
  EXPECT_GE(w.schedule().mouseAppearNum + w.schedule().mouseAppearFirstNum, 3 + 13);
}

}  // namespace

namespace {

// Only the first climb after the scene loads zooms in on the mouse, and the view zooms back
// out 2.5 s after the mouse first sat down; a count that jumps over the mouse's leaving count
// (the debug menu's raise) forces no exit, and the player keeps the dog.
TEST(Mouse, TheFirstClimbZoomsInAndOutAndAJumpedLeavingCountForcesNothing) {
  UnlockableWorld w(2, {CharacterType::Mouse});
  engine::Node& mouse = *w.named("game_mouse");
  engine::Node& picture = *w.named("all");
  auto& rider = *mouse.getComponent<mouse_controller>();
  ASSERT_TRUE(w.runUntil([&] { return w.controllerOf("game_mouse").isInState("game_mouse_1_loop"); }, 30));
  EXPECT_FLOAT_EQ(picture.localScale.x, 1.35f) << "zoomed in for the climb";
  w.runUntil([] { return false; }, 2.9f);
  EXPECT_FLOAT_EQ(picture.localScale.x, 1.0f) << "zoomed out 2.5 s after it sat down";

  ASSERT_TRUE(w.runUntil([&] { return w.count() == rider.DisappearNum - 1; }, 60));
  w.schedule().visibleCountStart += 2;  // the count goes from one below the leaving count to one above
  std::set<std::string> seen;
  w.runUntil([&] {
    seen.emplace(w.controllerOf("game_mouse").currentStateName());
    return false;
  }, 10);
  EXPECT_FALSE(seen.count("game_mouse_6_exit_f"));
  EXPECT_TRUE(mouse.activeSelf());
  EXPECT_TRUE(w.dogAnimation().enabled());
  EXPECT_GE(w.count(), rider.DisappearNum + 2) << "the player drives the dog on";
}

}  // namespace
