// The basic cycle's rules on the frozen probe graph: what hukkin_02 asks of the dog's
// controller in each state, frame by frame.
#include "MotionTestKit.h"
#include "game/visitors/hukkin.h"

namespace motion_test {
namespace {

// Puts the dog into one named state at a chosen normalized time, runs a frame or a few, and
// compares the triggers, speed, state and sorting order that hukkin_02 leaves behind with the
// expected values, mostly from a table of cases. The probe graph has no transitions, so a trigger
// stays set until a rule resets it, and a new state means that a rule played it directly. Order
// matters in the test bodies: put() uses up a frame itself and the rules see the new state in the
// frame after it, which is why a further frame() comes before the checks.
struct StartCase {
  std::int64_t count;
  bool heavy;
};

TEST(BasicCycleRules, HoldingInAStayStartsAHeavySitUpExactlyAtTheHeavyCounts) {
  // The counts sit on the edges of the ranges 47 to 49 and 127 to 129, and on the upper edge of
  // 167 to 169: 46 and 50 start a normal sit-up, 47 and 49 a heavy one.
  const StartCase cases[] = {{46, false}, {47, true},  {48, true},  {49, true},  {50, false}, {126, false},
                             {127, true}, {129, true}, {130, false}, {167, true}, {169, true}, {170, false}};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.count);
    MotionWorld m;
    GameSession::currentScore(c.count);
    m.put("game_girl_hukkin_stay");  // a stay state that is never switched to panting
    m.hold(true);
    m.frame();
    EXPECT_EQ(m.trigger("hukkin_trigger_omomi"), c.heavy);
    EXPECT_EQ(m.trigger("go_ha_stay"), c.heavy);
    // The two starts exclude each other, so a heavy start must leave the normal trigger unset.
    EXPECT_EQ(m.trigger("hukkin_trigger"), !c.heavy);
    EXPECT_EQ(m.motion->omomi_state, c.heavy);
  }
}

struct PantCase {
  std::string_view rest;
  std::int64_t count;
  std::string_view after;
};

TEST(BasicCycleRules, APlainStayPantsAtThePantingCountsEvenWithTheButtonReleased) {
  // The row with 47 separates two rules: that count starts a heavy sit-up when the button is held,
  // yet a plain stay does not pant at it. The last row shows the girl's stay left as it is even at
  // 48.
  const PantCase cases[] = {{"stay", 48, "hukkin_ha_stay"},
                            {"game_dog_ke1_stay", 49, "hukkin_ha_stay_ke1"},
                            {"game_dog_ke2_stay", 168, "hukkin_ha_stay_ke2"},
                            {"stay", 47, "stay"},
                            {"stay", 50, "stay"},
                            {"game_girl_hukkin_stay", 48, "game_girl_hukkin_stay"}};
  for (const PantCase& c : cases) {
    SCOPED_TRACE(std::string(c.rest) + " at " + std::to_string(c.count));
    MotionWorld m;
    m.put(c.rest);
    GameSession::currentScore(c.count);
    m.frame(2);
    EXPECT_EQ(m.animator->currentStateName(), c.after);
  }
}

TEST(BasicCycleRules, AReleaseSetsHukkinOffEverywhereAndOnlyAStayResetsIt) {
  MotionWorld m;
  m.put("hukkin_honban_2-1", 0.3f);
  // The press gets a frame of its own so that the next frame sees the button go from down to up.
  m.hold(true);
  m.frame();
  m.hold(false);
  m.frame();
  EXPECT_TRUE(m.trigger("hukkin_off"));
  m.frame(3);
  EXPECT_TRUE(m.trigger("hukkin_off")) << "a rise leaves it set";
  m.put("stay");
  m.frame();
  EXPECT_FALSE(m.trigger("hukkin_off"));
  // A stay also puts the speed back to the forward 0.2, whatever the release in the rise had made
  // of it.
  EXPECT_FLOAT_EQ(m.speed(), 0.2f);
}

TEST(BasicCycleRules, ARiseFollowsTheButtonAndGoesBackBelowZeroOrOnPastPointFour) {
  struct Case {
    float time;
    bool held;
    float speed;
    bool backStay, top;
  };
  // Both limits are strict: at exactly 0.4 no trigger is set, at 0.41 the top is asked for. The
  // button decides the sign of the speed and has no say in the top, so the last row runs backwards
  // at -0.2 and still sets go_hukkin2-2.
  const Case cases[] = {{0.3f, true, 0.2f, false, false},  {0.3f, false, -0.2f, false, false},
                        {-0.01f, false, -0.2f, true, false}, {0.4f, true, 0.2f, false, false},
                        {0.41f, true, 0.2f, false, true},  {0.41f, false, -0.2f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    MotionWorld m;
    m.put("game_dog_ke2_honban_2-1", c.time);
    m.hold(c.held);
    m.frame();
    EXPECT_FLOAT_EQ(m.speed(), c.speed);
    EXPECT_EQ(m.trigger("back_stay"), c.backStay);
    EXPECT_EQ(m.trigger("go_hukkin2-2"), c.top);
  }
}

TEST(BasicCycleRules, AClosingGirlWindowStopsOnlyTheGirlRisesShortOfTheTop) {
  struct Case {
    std::string_view rise;
    bool top;
  };
  const Case cases[] = {{"hukkin_honban_2-1", true},         {"game_dog_ke1_honban_2-1", true},
                        {"hukkin_honban_omomi", true},       {"game_girl_hukkin_02-1", false},
                        {"game_girl_hukkin_02-1_ke2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    MotionWorld m;
    auto& schedule = m.dog.addComponent<hukkin>();
    schedule.setEnabled(false);  // only its flag matters here
    schedule.finishedClapping = true;
    // At 0.5 the rise is already past the 0.4 limit, so the flag alone decides whether the top is
    // asked for.
    m.put(c.rise, 0.5f);
    m.frame();
    EXPECT_EQ(m.trigger("go_hukkin2-2"), c.top);
  }
}

// The schedule hands the motion rules its flag; a schedule removed from the dog takes the flag
// with it, and the girl window then reads as open.
TEST(BasicCycleRules, ARemovedScheduleNoLongerClosesTheGirlWindow) {
  MotionWorld m;
  auto& schedule = m.dog.addComponent<hukkin>();
  schedule.setEnabled(false);
  schedule.finishedClapping = true;
  m.world.destroy(schedule);
  // A frame passes between the removal and the rise, so the rise starts with the schedule already
  // gone.
  m.frame();
  m.put("game_girl_hukkin_02-1", 0.5f);
  m.frame();
  EXPECT_TRUE(m.trigger("go_hukkin2-2"));
}

TEST(BasicCycleRules, OnlyTheBaseHeavyRiseAlsoGetsTheRiseRule) {
  struct Case {
    std::string_view heavy;
    float time;
    bool top, onward;
  };
  // At 0.5 the base look asks for the top like an ordinary rise, while the ke1 look sets neither
  // trigger. A heavy rise of the other looks goes on through go_hukkin_2-1 instead, shown here
  // just past the end of its clip at 1.01.
  const Case cases[] = {{"hukkin_honban_omomi", 0.5f, true, false},
                        {"hukkin_honban_omomi_ke1", 0.5f, false, false},
                        {"hukkin_honban_omomi_ke2", 1.01f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heavy);
    MotionWorld m;
    m.put(c.heavy, c.time);
    m.hold(true);
    m.frame();
    EXPECT_EQ(m.trigger("go_hukkin2-2"), c.top);
    EXPECT_EQ(m.trigger("go_hukkin_2-1"), c.onward);
    EXPECT_FLOAT_EQ(m.speed(), 0.2f);
  }
}

TEST(BasicCycleRules, WithTheRulesSwitchedOffNothingIsTouchedButTheFloorSoundStillPlays) {
  MotionWorld m;
  m.put("hukkin_honban_2-1", 0.3f);
  m.frame();
  // The floor sound checked at the end depends on this half sit-up having been noted while the
  // rules were still on, so the test stops here if it was not.
  ASSERT_TRUE(m.motion->done_halfSitUp);
  m.motion->hukkinEnable = false;
  // The rules set 0.2 or -0.2 in a rise, so 0.7 surviving the press and the release proves that
  // they did not write the speed.
  m.animator->setFloat("speed", 0.7f);
  m.hold(true);
  m.frame();
  m.hold(false);
  m.frame();
  EXPECT_FALSE(m.trigger("hukkin_off"));
  EXPECT_FLOAT_EQ(m.speed(), 0.7f);
  m.takeOneShots();
  m.put("stay");
  // Three frames in the stay yield a single sound, so the rule must use up the noted half sit-up
  // when it plays.
  m.frame(3);
  EXPECT_EQ(m.takeOneShots(), std::vector<std::string>{"hukkin_yuka 0.5"});
}

TEST(BasicCycleRules, APressAtTheLoweringEndJumpsBackNearTheEndOfTheLowering) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"hukkin_off_honban_2_end", "hukkin_off_2"},
      {"game_dog_ke1_hukkin_off_2_end", "game_dog_ke1_hukkin_off_2"},
      {"game_dog_ke2_hukkin_off_2_end", "game_dog_ke2_hukkin_off_2"}};
  for (const auto& [end, lowering] : cases) {
    MotionWorld m;
    m.put(end, 0.5f);
    m.hold(true);
    m.frame();
    // The rule must play the lowering itself, and its 0.9 replaces the 0.5 at which the end state
    // was entered.
    EXPECT_EQ(m.animator->currentStateName(), lowering);
    EXPECT_FLOAT_EQ(m.animator->normalizedTime(), 0.9f);
  }
}

TEST(BasicCycleRules, TheDogIsDrawnInFrontOfTheElephantOnlyInItsEpisode) {
  // The order goes by the particular state and not by the look or by a name containing "ele": the
  // enter state and the automatic transition keep the usual 4, and the strong loop takes 7 where
  // push, transition and exhaling take 8.
  const std::pair<std::string_view, int> cases[] = {{"stay", 4},
                                                    {"hukkin_honban_2-1_ele_enter", 4},
                                                    {"game_dog_ke1_honban_2-1_ele_push", 8},
                                                    {"game_dog_ke2_ele_transition", 8},
                                                    {"hukkin_honban_2-1_ele_exhaling", 8},
                                                    {"game_dog_ke1_ele_loop_strong", 7},
                                                    {"hukkin_honban_2-1_ele_transition_auto", 4}};
  for (const auto& [state, order] : cases) {
    SCOPED_TRACE(state);
    MotionWorld m;
    m.put(state);
    m.frame();
    EXPECT_EQ(m.sprite->sortingOrder, order);
  }
}

TEST(BasicCycleRules, TheSecondSitUpAndReleasingSoundsPlayOnEverySecondCallInOrder) {
  MotionWorld m;
  m.takeOneShots();
  // This call must not count towards the pair either: after the sit-up two more releasing calls
  // are needed before hukkin_out plays, and the first of them is still silent.
  m.motion->secondReleasingSounds_BeforeTouchingGround();  // nothing before a second sit-up
  m.motion->secondSitupSounds_BeforeTouchingGround();
  EXPECT_TRUE(m.takeOneShots().empty());
  m.motion->secondSitupSounds_BeforeTouchingGround();
  EXPECT_EQ(m.takeOneShots(), std::vector<std::string>{"hukkin_in 0.5"});
  m.motion->secondReleasingSounds_BeforeTouchingGround();
  EXPECT_TRUE(m.takeOneShots().empty());
  m.motion->secondReleasingSounds_BeforeTouchingGround();
  EXPECT_EQ(m.takeOneShots(), std::vector<std::string>{"hukkin_out 1.0"});
  // Back in a stay all three flags are cleared, so the next cycle has to earn its sounds again.
  m.put("stay");
  m.frame();
  EXPECT_FALSE(m.motion->doneSecondSitup || m.motion->enableSecondSitupSound || m.motion->enableSecondReleasingSound);
}

TEST(BasicCycleRules, TheLookAtCreationFollowsTheSessionsBuddhaAppearances) {
  const std::pair<int, std::string_view> cases[] = {{0, "stay"}, {1, "game_dog_ke1_stay"}, {2, "game_dog_ke2_stay"}, {3, "stay"}};
  for (const auto& [appearances, state] : cases) {
    MotionWorld m;
    GameSession::TotalBuddhaAppearances(appearances);
    // The kit's own dog was created before the number of appearances was set, so a second dog is
    // needed to see the look chosen at creation. With 3 appearances the base look comes round
    // again.
    auto& other = m.world.createNode("other_dog", nullptr, &m.scene);
    auto& controller = other.addComponent<engine::AnimationController>(m.graph);
    auto& rules = other.addComponent<hukkin_02>();
    m.frame();
    // The rules start switched off on a new dog; the kit turns them on for its own dog by hand.
    EXPECT_FALSE(rules.hukkinEnable);
    EXPECT_EQ(controller.currentStateName(), state);
  }
}

}  // namespace
}  // namespace motion_test
