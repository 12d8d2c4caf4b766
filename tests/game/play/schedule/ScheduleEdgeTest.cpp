/*
 * Checks the schedule at the edges of its rules: exact counts that are hit or jumped over, returns
 * that would land on 100, visitors that wait for the dog to rest, and effects that start after a
 * hold. Each test starts a ScheduleWorld at a chosen count, puts the dog into a state, moves the
 * count or the time, and reads which nodes, triggers and switches changed. The order matters,
 * since many rules look at the count and the dog's state in the same frame. The later tests cover
 * the long hold that leads to the dog vision, and the automatic mode above 200.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScheduleWorld.h"

using schedule_test::ScheduleWorld;
using schedule_test::Start;

namespace {

// A count that jumps over an exact value skips what is keyed to it; the fallbacks show what
// the skipped rule would have led to.
struct Jump {
  // `from` lies just below the exact count and `to` just past it, as 19 and 22 do around 20.
  std::int64_t from, to;
  const char* skipped;   // never shown
  const char* fallback;  // shown instead
};

TEST(ScheduleJumps, SkipTheExactCountAndTakeTheFallback) {
  const Jump jumps[] = {{19, 22, "game_ashika_add1", "game_ashika"},
                        {64, 67, "game_hitsuji_addA_01", "game_hitsuji_addB_01"},
                        {99, 102, "game_100_movie", "game_newdogs"},
                        {144, 147, "game_monkey_add", "game_monkey"},
                        {199, 202, "game_200_movie", "game_elephant"}};
  for (const Jump& jump : jumps) {
    SCOPED_TRACE(std::to_string(jump.from) + " -> " + std::to_string(jump.to));
    // The elephant has to be on the roster for the last row, whose fallback is the elephant
    // itself.
    ScheduleWorld w(Start{.sessionCount = jump.from, .elephant = true});
    w.frames(2);
    w.setCount(jump.to);
    w.frames(2);
    EXPECT_FALSE(w.named(jump.skipped)->activeSelf());
    EXPECT_TRUE(w.named(jump.fallback)->activeSelf());
    // Only the row that ends at 202 is past 200, so there the motion is off; at 22, 67, 102 and
    // 147 it must still be on.
    EXPECT_EQ(w.motion->enabled(), jump.to <= 200) << "no skipped episode took the button; automatic mode does";
    EXPECT_EQ(w.schedule->bool_automode, jump.to > 200);
  }
}

TEST(ScheduleSeal, AtTwentyTheSlideWaitsForTheBaseLookRest) {
  ScheduleWorld w(Start{.sessionCount = 19});
  w.dogTo("hukkin_honban_2-1");
  // The count reaches 20 while the dog is in a sit-up, so the slide is due but has to wait; the
  // count then stays at 20 until the dog is back in "stay".
  w.setCount(20);
  w.frames(3);
  EXPECT_FALSE(w.slide->activeSelf()) << "mid sit-up";
  w.dogTo("game_dog_ke1_stay");
  w.frames(3);
  EXPECT_FALSE(w.slide->activeSelf()) << "only the base look's stay lets the seal slide";
  w.dogTo("stay");
  w.frames();
  EXPECT_TRUE(w.slide->activeSelf());
  EXPECT_FALSE(w.motion->enabled());
  EXPECT_FALSE(w.melt->enabled());
  // The slide has started, so the main seal does not appear above 20 by itself.
  w.setCount(21);
  w.frames(2);
  EXPECT_FALSE(w.seal->activeSelf());
}

TEST(ScheduleSeal, AMainSealAlreadyShownKeepsTheSlideAway) {
  ScheduleWorld w(Start{.sessionCount = 20});
  // The dog rests at 20, where one frame would be enough to start the slide; the main seal being
  // shown is what prevents it.
  w.seal->setActive(true);
  w.frames(3);
  EXPECT_FALSE(w.slide->activeSelf());
}

// The arrival belongs to 145 alone. Once the count is 146 it is not made up for: the monkeys are
// simply on stage, and the button stays with the motion.
TEST(ScheduleMonkeys, TheArrivalWaitsForAPlainStayAndIsSkippedPastIt) {
  ScheduleWorld w(Start{.sessionCount = 144});
  w.dogTo("game_girl_hukkin_stay");
  w.setCount(145);
  w.frames(3);
  EXPECT_FALSE(w.monkeyArrival->activeSelf()) << "a girl stay is no plain stay";
  w.setCount(146);
  w.frames();
  EXPECT_FALSE(w.monkeyArrival->activeSelf());
  EXPECT_TRUE(w.monkeys->activeSelf());
  EXPECT_TRUE(w.motion->enabled());
}

TEST(ScheduleElephant, NotShownAgainAtTheCountItLeftAt) {
  ScheduleWorld w(Start{.sessionCount = 70, .elephant = true});
  w.frames();
  ASSERT_TRUE(w.elephant->activeSelf());
  // Plays the exit directly instead of waiting for the elephant to leave by its own rules.
  ScheduleWorld::animOf(w.elephant)->play("elephant_2_exit", 0, 0);
  w.runFor(1.1f);  // the exit state plays to its end
  EXPECT_FALSE(w.elephant->activeSelf());
  EXPECT_FALSE(w.schedule->elephant_bool);
  // The count is still one at which the elephant comes, so only the cleared `elephant_bool` keeps
  // it away during this second.
  w.runFor(1);
  EXPECT_FALSE(w.elephant->activeSelf()) << "still at 70";
  w.setCount(71);
  EXPECT_TRUE(w.schedule->elephant_bool) << "re-armed once the count moved on";
  // A hidden controller keeps its finished exit; the elephant's own rules (still to come)
  // start it afresh when it is shown.
  ScheduleWorld::animOf(w.elephant)->play("elephant_1_stay", 0, 0);
  // The node is hidden, so the controller is stepped by hand; zero seconds lets no animation time
  // pass.
  ScheduleWorld::animOf(w.elephant)->step(0);
  w.setCount(115);
  EXPECT_TRUE(w.elephant->activeSelf());
}

TEST(ScheduleElephant, StaysAwayWhenNotOnTheRoster) {
  // The same count brings the elephant in the test above; the only thing missing here is its place
  // on the roster.
  ScheduleWorld w(Start{.sessionCount = 70});
  w.frames(2);
  EXPECT_FALSE(w.elephant->activeSelf());
}

// Drawing a return that lands on 100 moves it to 101 + 3; one that lands next to 100 stays.
TEST(ScheduleMouse, AReturnDrawnAtAHundredMovesTo104) {
  struct Case {
    int landing;  // count + draw + 3
    std::int64_t appearsAt;
  };
  for (const Case c : {Case{99, 99}, Case{100, 104}, Case{101, 101}}) {
    ScheduleWorld w(Start{.mouse = true});
    // A copy of the world's random source foretells the schedule's next draw without using it up,
    // so the draw must be the first one made after this line.
    engine::Random next = w.world.random();
    const int r = next.range(10, 31);
    // Picks the count that makes the draw land where the case wants. For a landing on 100 with a
    // draw of 12, the count is 85, and 85 + 12 + 3 = 100 is moved to 104.
    GameSession::currentScore(c.landing - 3 - r);
    w.schedule->mouseAppearNumSet();
    EXPECT_EQ(w.schedule->mouseAppearNum + w.schedule->mouseAppearFirstNum, c.appearsAt) << c.landing;
    EXPECT_TRUE(w.logged("Count of that Mouse will appear next time  = " + std::to_string(c.appearsAt)));
  }
}

// Reaching the count is not enough for a visit: it is held back during a sit-up and starts in the
// first frame in which the dog rests, while the count is still 3.
TEST(ScheduleMouse, ComesAtThreeOnlyWhileTheDogRestsAndAgainAtItsNextCount) {
  ScheduleWorld w(Start{.sessionCount = 2, .mouse = true});
  w.dogTo("hukkin_honban_2-1");
  w.setCount(3);
  w.frames();
  EXPECT_FALSE(w.mouse->activeSelf());
  w.dogTo("hukkin_ha_stay");  // any of the nine stay states
  w.frames();
  EXPECT_TRUE(w.mouse->activeSelf());
  // It leaves; its next visit is drawn from the count at that moment.
  w.mouse->setActive(false);
  w.schedule->mouseAppearNumSet();
  const std::int64_t next = w.schedule->mouseAppearNum + w.schedule->mouseAppearFirstNum;
  // The draw runs from 10 to 30, as the upper bound 31 is excluded; with the 3 added to it, the
  // next visit lies 13 to 33 counts after the present 3, so from 16 to 36.
  EXPECT_GE(next, 3 + 13);
  EXPECT_LE(next, 3 + 33);
  w.frames(3);
  EXPECT_FALSE(w.mouse->activeSelf());
  w.setCount(next);
  EXPECT_TRUE(w.mouse->activeSelf());
}

TEST(ScheduleBird, ReturnsTwentyCountsLaterAndSkipsAHundred) {
  struct Case {
    std::int64_t calledAt, returnsAt;
  };
  // 79 + 20 = 99 is kept, 80 + 20 = 100 moves on to 101, and 81 + 20 = 101 is kept, so two
  // different calls share one return.
  for (const Case c : {Case{79, 99}, Case{80, 101}, Case{81, 101}}) {
    ScheduleWorld w(Start{.sessionCount = c.calledAt, .bird = true});
    w.frames();
    w.schedule->birdAppearNumSet();
    EXPECT_EQ(w.schedule->birdAppearNum + w.schedule->birdAppearFirstNum, c.returnsAt) << c.calledAt;
    EXPECT_TRUE(w.logged("Count of that Bird will appear next time = " + std::to_string(c.returnsAt)));
    // For the call at 80 this is the count 100 itself, at which the bird must still be hidden.
    w.setCount(c.returnsAt - 1);
    EXPECT_FALSE(w.bird->activeSelf());
    w.setCount(c.returnsAt);
    EXPECT_TRUE(w.bird->activeSelf()) << c.calledAt;
  }
}

TEST(ScheduleBird, TwoCallsAroundEightyBothLandOn101) {
  ScheduleWorld w(Start{.sessionCount = 80});
  w.frames();
  w.schedule->birdAppearNumSet();
  // Moves the score without running a frame, so the second call works from 81. Its result replaces
  // the first one; adding to it would go past 101.
  GameSession::currentScore(81);
  w.schedule->birdAppearNumSet();
  EXPECT_EQ(w.schedule->birdAppearNum + w.schedule->birdAppearFirstNum, 101);
}

TEST(ScheduleDwarf, LeavingAtSeventyReturnsAt101) {
  ScheduleWorld w(Start{.sessionCount = 70});
  w.schedule->dwarf_ReadyToAppear = true;
  w.frames();
  // The logged number is still 100, while the number stored for the return is already 101.
  EXPECT_TRUE(w.logged("コピトが次に登場する回数_100"));
  EXPECT_EQ(w.schedule->dwarfAppearNum, 101);
  w.setCount(100);
  w.frames();
  EXPECT_FALSE(w.dwarf->node().activeSelf());
  w.setCount(101);
  EXPECT_TRUE(w.dwarf->node().activeSelf());
  EXPECT_TRUE(w.logged("コビト再出現"));
  EXPECT_FALSE(w.schedule->dwarf_ReadyToAppear);
  EXPECT_TRUE(w.schedule->dwarf_setAppearNum) << "the next departure draws again";
}

// The two triggers exclude each other: at 12 the stay asks for the loop, at 19 it asks to leave,
// and setting the one has to clear the other, or the dog could follow a stale request.
TEST(ScheduleGirl, StayLoopsInsideAWindowAndLeavesOutsideIt) {
  ScheduleWorld w(Start{.sessionCount = 12});
  w.dogTo("game_girl_hukkin_stay");
  w.frames();
  EXPECT_TRUE(w.dogAnim->isTriggerSet("girl_hukkin_loop"));
  EXPECT_FALSE(w.dogAnim->isTriggerSet("girl_hukkin_off_2"));
  w.setCount(19);
  w.frames();
  EXPECT_TRUE(w.dogAnim->isTriggerSet("girl_hukkin_off_2"));
  EXPECT_FALSE(w.dogAnim->isTriggerSet("girl_hukkin_loop"));
  w.dogTo("hukkin_off 0");
  w.frames();
  EXPECT_FALSE(w.dogAnim->isTriggerSet("girl_hukkin_off_2")) << "the off rest clears it";
}

// Holding keeps the loop waiting however many frames pass; the first frame after the release sets
// the trigger.
TEST(ScheduleGirl, JointSitUpContinuesOnlyWhileTheButtonIsReleased) {
  ScheduleWorld w(Start{.sessionCount = 12});
  w.dogTo("game_girl_hukkin_03_ke1_loop");
  w.hold(true);
  w.frames(2);
  EXPECT_FALSE(w.dogAnim->isTriggerSet("girl_loop_continue"));
  w.hold(false);
  w.frames();
  EXPECT_TRUE(w.dogAnim->isTriggerSet("girl_loop_continue"));
}

// A girl restart played back below its start goes straight into the look's joint loop.
TEST(ScheduleGirl, RestartHeldBackBelowItsStartJumpsIntoTheLoopOfItsLook) {
  ScheduleWorld w(Start{.sessionCount = 12});
  w.dogTo("game_girl_hukkin_01_ke2 0");
  w.hold(true);
  w.frames();
  // Holding plays the restart backwards. It was only just entered, so it soon runs below its
  // start, which is the condition for the jump.
  EXPECT_FLOAT_EQ(w.dogAnim->getFloat("speed"), -0.2f);
  w.runFor(0.2f);
  // The "ke2" restart has to end in the "ke2" loop, and the speed has to turn positive again, or
  // the loop would run backwards as well.
  EXPECT_EQ(w.dogAnim->currentStateName(), "game_girl_hukkin_03_ke2_loop");
  EXPECT_FLOAT_EQ(w.dogAnim->getFloat("speed"), 0.2f);
  EXPECT_TRUE(w.dogAnim->isTriggerSet("girl_hukkin_loop"));
}

TEST(ScheduleBear, HaStatesHoldSheepBAndTheBearEndReleasesIt) {
  ScheduleWorld w(Start{.sessionCount = 52});
  w.dogTo("hukkin_ha_ke2");
  w.frames();
  EXPECT_FALSE(w.sheepBController->hitsuji_enable);
  // Set by hand, so that the check below can see the bear's end state clear it.
  w.dogAnim->setTrigger("bear_on");
  w.dogTo("game_bear_igaguri_03_ke1");
  w.frames();
  EXPECT_TRUE(w.sheepBController->hitsuji_enable);
  EXPECT_FALSE(w.dogAnim->isTriggerSet("bear_on"));
}

// With the dog resting at 50 the bear stays hidden; entering "hukkin_ha" shows it at the same
// count, so the state and not the count brings it.
TEST(ScheduleBear, TheBaseHaStateShowsTheBearBeforeFiftyOne) {
  ScheduleWorld w(Start{.sessionCount = 50});
  w.frames();
  EXPECT_FALSE(w.bear->activeSelf());
  w.dogTo("hukkin_ha");
  w.frames();
  EXPECT_TRUE(w.bear->activeSelf());
}

// Holding in a hold-3 state for more than 3 s enters the dog vision and zooms the picture in;
// a second after, the picture zooms back out over a second.
TEST(ScheduleDogVision, ALongHoldZoomsInThenBackAndOnlyReArmedZoomsAgain) {
  ScheduleWorld w(Start{.sessionCount = 70});
  w.sheepB->setActive(true);
  // Resting sheep B sets its own speed again on its next frame while it answers the button.
  w.sheepBController->hitsuji_enable = false;
  w.dogTo("hukkin_honban_add_3_ke1 0");
  w.hold(true);
  // Two holds of 2.9 s make 5.8 s together, so the vision would start during the second one if the
  // release between them did not restart the time.
  w.runFor(2.9f);
  w.hold(false);  // a release restarts the hold time
  w.frames();
  EXPECT_EQ(w.schedule->dogvisionCount, 0);
  w.hold(true);
  w.runFor(2.9f);
  EXPECT_TRUE(w.motion->enabled());
  w.frames(8);  // past 3 s
  EXPECT_FALSE(w.motion->enabled());
  EXPECT_FALSE(w.melt->enabled());
  EXPECT_EQ(w.dogAnim->currentStateName(), "hukkin_GoToVision_ke1");
  EXPECT_TRUE(Sounds::Get(SoundEvent::zoom).isPlaying());
  EXPECT_TRUE(w.sealController->zoom_bool);
  // Sheep B is frozen for the zoom; it was shown at the beginning so that its speed could be read
  // here.
  EXPECT_EQ(ScheduleWorld::animOf(w.sheepB)->getFloat("speed"), 0);
  EXPECT_FALSE(w.vision->activeSelf());
  EXPECT_LT(w.dogSprite->alpha(), 1) << "the dog fades out";
  w.runFor(0.55f);
  EXPECT_TRUE(w.vision->activeSelf()) << "half a second later";
  EXPECT_NEAR(w.all->localPosition.x, 17.64f, 1e-3);
  EXPECT_NEAR(w.all->localPosition.y, -10.19f, 1e-3);
  EXPECT_NEAR(w.all->localScale.x, 9, 1e-3);
  w.runFor(0.5f);  // resetPosition runs 1 s after the start
  EXPECT_EQ(w.dogSprite->color, (engine::render::Color{1, 1, 1, 1})) << "once faded, the sprite is plain white";
  EXPECT_GT(w.all->localScale.x, 1.5f) << "the way back takes a second";
  // The way back starts about 1 s after the vision and lasts 1 s. With the 0.55 s and 0.5 s
  // already run, this passes 2 s, so position and scale must be exactly at rest.
  w.runFor(1.0f);
  EXPECT_EQ(w.all->localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(w.all->localScale, (engine::Vec3{1, 1, 1}));

  // A second vision in the same scene starts, but without the zoom.
  w.motion->setEnabled(true);
  w.dogTo("hukkin_honban_add_3");
  // The button is still held from the first vision, so time alone takes the hold past 3 s again.
  w.runFor(3.1f);
  EXPECT_EQ(w.dogAnim->currentStateName(), "hukkin_GoToVision");
  EXPECT_EQ(w.all->localScale, (engine::Vec3{1, 1, 1}));
  // Once the dog vision has re-armed both, the next one zooms again.
  w.schedule->zoomBool_1 = w.schedule->zoomBool_2 = true;
  w.dogTo("hukkin_honban_add_3");
  // Covers the 3 s of holding and the half second after which the picture is fully zoomed in.
  w.runFor(3.6f);
  EXPECT_NEAR(w.all->localScale.x, 9, 1e-3);
}

TEST(ScheduleDogVision, TellsTheVisionWhichLookLastRested) {
  ScheduleWorld w;
  // Puts the three flags into one string with a dash for each that is off, so a single comparison
  // also shows that the other two were cleared.
  auto flags = [&] {
    return std::string{w.visionController->dogvision_ke0 ? '0' : '-', w.visionController->dogvision_ke1 ? '1' : '-',
                       w.visionController->dogvision_ke2 ? '2' : '-'};
  };
  w.frames();
  EXPECT_EQ(flags(), "0--") << "found under the hidden vision root";
  w.dogTo("game_dog_ke2_stay");
  w.frames();
  EXPECT_EQ(flags(), "--2");
  w.dogTo("hukkin_honban_2-1");
  w.frames();
  EXPECT_EQ(flags(), "--2") << "other states keep the flags";
  w.dogTo("game_dog_ke1_stay");
  w.frames();
  EXPECT_EQ(flags(), "-1-");
}

TEST(ScheduleAutomaticMode, TheElephantLoopEndsInItsTransitionAfterThreeSeconds) {
  ScheduleWorld w(Start{.sessionCount = 210, .elephant = true});
  w.frames();
  // The elephant and the dog are put into their loops together, as the test skips the steps that
  // would lead both there.
  ScheduleWorld::animOf(w.elephant)->play("elephant_1_loop_auto", 0, 0);
  w.dogTo("hukkin_ele_loop_auto");
  w.frames();
  EXPECT_TRUE(w.dogAnim->getBool("elephant_auto"));
  w.runFor(2.9f);
  EXPECT_EQ(w.dogAnim->currentStateName(), "hukkin_ele_loop_auto");
  // 2.9 s and 0.2 s together pass the 3 s after which the loop gives way to its transition.
  w.runFor(0.2f);
  EXPECT_EQ(w.dogAnim->currentStateName(), "hukkin_honban_2-1_ele_transition_auto");
  EXPECT_FALSE(w.schedule->willExhaling);

  auto* ele = ScheduleWorld::animOf(w.elephant);
  w.dogTo("hukkin_honban_2-1_ele_loop_strong_auto");
  w.frames();
  EXPECT_EQ(ele->currentStateName(), "elephant_1_sucking");
  w.dogTo("hukkin_honban_2-1_ele_exhaling_autoMode");
  w.frames();
  EXPECT_EQ(ele->currentStateName(), "elephant_1_empty");
  // Puts the elephant back by hand while the dog is still exhaling; a request repeated in every
  // frame would send it to "elephant_1_empty" again.
  ele->play("elephant_1_sucking", 0, 0);
  w.frames(2);
  EXPECT_EQ(ele->currentStateName(), "elephant_1_sucking") << "the empty state is asked for once per exhaling";
  w.dogTo("hukkin_ele_exit_auto");
  w.frames();
  EXPECT_TRUE(w.schedule->willExhaling);
  EXPECT_FALSE(w.dogAnim->getBool("elephant_auto"));
}

TEST(ScheduleAutomaticMode, StartsOnceAndHidesTheBirdsDroppings) {
  // 200 is the last count without automatic mode, so everything it should change can be set up
  // before the step to 201.
  ScheduleWorld w(Start{.sessionCount = 200, .bird = true});
  w.frames();
  w.bird->setActive(true);
  // Shown first, because the check that automatic mode hides this child would otherwise pass
  // without it.
  w.bird->children()[0]->setActive(true);
  w.sealController->dwarf_bool = true;
  GameSession::otterState(OtterState::Pull);
  w.setCount(201);
  EXPECT_TRUE(w.schedule->bool_automode);
  EXPECT_FALSE(w.bird->children()[0]->activeSelf());
  EXPECT_EQ(w.otterAnim->currentStateName(), "game_otter_06");
  EXPECT_TRUE(w.dwarf->node().activeSelf());
  EXPECT_TRUE(w.dwarf->autoMode);
  // Nothing restarts it: the dog left "stay_auto" and stays where its graph takes it.
  w.dogTo("hukkin_honban_2-2_auto");
  // If the start were repeated while the count is above 200, the dog would be pulled back to
  // "stay_auto" within these frames.
  w.frames(3);
  EXPECT_EQ(w.dogAnim->currentStateName(), "hukkin_honban_2-2_auto");
}

}  // namespace
