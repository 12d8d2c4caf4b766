/*
 * Checks how the paused flag turns the play on and off through the manager, and how the session's
 * roster reaches the objects that use it. Each test builds a ScheduleWorld with the manager, flips
 * `isPaused` and runs frames, so that the change reaches the schedule, the motion, the melt and
 * both sheep. The roster has to be filled before the first unpaused frame, because it is copied at
 * that moment and not again.
 */
#include <gtest/gtest.h>

#include "ScheduleWorld.h"
#include "game/visitors/hitsuji_addA_controller.h"

using schedule_test::ScheduleWorld;
using schedule_test::Start;

namespace {

struct Switches {
  bool schedule, motion, melt, sheepA, sheepB;
  friend bool operator==(const Switches&, const Switches&) = default;
};
// Lets a failed comparison print the switches by name; the two sheep share one pair of digits, so
// "sheep 10" means A on and B off.
std::ostream& operator<<(std::ostream& os, const Switches& s) {
  return os << "schedule " << s.schedule << " motion " << s.motion << " melt " << s.melt << " sheep " << s.sheepA
            << s.sheepB;
}

Switches switches(ScheduleWorld& w) {
  return {w.schedule->enabled(), w.motion->hukkinEnable, w.melt->meltCountEnable,
          w.sheepA->getComponent<hitsuji_addA_controller>()->hitsuji_A_enabled, w.sheepBController->hitsuji_enable};
}

constexpr Switches kOff{false, false, false, false, false};
constexpr Switches kOn{true, true, true, true, true};

void fillRoster() {
  for (CharacterType c : {CharacterType::Mouse, CharacterType::Bird, CharacterType::Dwarf, CharacterType::Elephant})
    GameSession::AddCharacter(c);
}

TEST(GameplayManager, SwitchesOffAtOnceWhenEnabledPausedAndCopiesTheRosterOnceUnpaused) {
  ScheduleWorld w(Start{.withManager = true});
  fillRoster();
  EXPECT_EQ(switches(w), kOff) << "applied when enabled, before any frame";
  w.frames(3);
  EXPECT_FALSE(w.schedule->mouse) << "the roster waits for the first unpaused frame";
  EXPECT_FALSE(w.sealController->dwarf_bool);

  w.flags->isPaused = false;
  w.frames();
  EXPECT_EQ(switches(w), kOn);
  EXPECT_TRUE(w.schedule->mouse);
  EXPECT_TRUE(w.schedule->bird);
  EXPECT_TRUE(w.schedule->elephant);
  EXPECT_TRUE(w.motion->elephantRottery);
  EXPECT_TRUE(w.sealController->dwarf_bool);

  // With the roster emptied, a second copy at the next unpausing would clear `mouse`, so its
  // staying true shows that there was none.
  GameSession::ClearCharacters();
  w.flags->isPaused = true;
  w.frames();
  EXPECT_EQ(switches(w), kOff);
  w.flags->isPaused = false;
  w.frames();
  EXPECT_TRUE(w.schedule->mouse) << "copied once per scene";
}

TEST(GameplayManager, PausingMidSitUpStopsTheScheduleAndTheMotion) {
  ScheduleWorld w(Start{.sessionCount = 30, .withManager = true});
  w.flags->isPaused = false;
  w.frames();
  w.dogTo("hukkin_honban_2-1");
  w.hold(true);
  w.frames(3);
  w.flags->isPaused = true;
  w.frames();
  w.hold(false);  // a release would set "hukkin_off" in play
  // Raises the base by 5 during the pause: the count has to stay at 30 until the schedule runs
  // again, then show 35.
  w.schedule->visibleCountStart += 5;
  w.frames(3);
  EXPECT_FALSE(w.dogAnim->isTriggerSet("hukkin_off"));
  EXPECT_EQ(w.count(), 30) << "the count is not written while paused";

  w.flags->isPaused = false;
  w.frames(2);  // the schedule, enabled after its turn, runs again from the next frame
  EXPECT_EQ(w.count(), 35);
  w.hold(true);
  w.frames();
  w.hold(false);
  w.frames();
  EXPECT_TRUE(w.dogAnim->isTriggerSet("hukkin_off"));
}

TEST(GameplayManager, UnpausingGivesTheButtonBackEvenAfterAVisitorTookIt) {
  // Three is the count of the mouse's first visit, so the visit starts by itself and takes the
  // button before the pause.
  ScheduleWorld w(Start{.sessionCount = 3, .withManager = true});
  GameSession::AddCharacter(CharacterType::Mouse);
  w.flags->isPaused = false;
  w.frames(2);
  ASSERT_TRUE(w.mouse->activeSelf());
  EXPECT_FALSE(w.motion->hukkinEnable) << "the mouse's visit";
  w.flags->isPaused = true;
  w.frames();
  w.flags->isPaused = false;
  w.frames();
  EXPECT_TRUE(w.motion->hukkinEnable);
  EXPECT_TRUE(w.sheepBController->hitsuji_enable);
}

}  // namespace
