/*
 * Checks how the turtle answers the button and the dog's state, from its arrival at 175 to its
 * opening and closing. The arrival has its own node, which gives way to the turtle's node; the
 * later tests start from TurtleWorld, where that has already happened. In manual play the tests
 * drive the turtle with the button, while the automatic mode test sets the dog's states directly
 * and watches the turtle follow.
 */
#include <gtest/gtest.h>

#include "game/visitors/turtle/turtle_controller.h"
#include "VisitorWorld.h"

namespace {

using visitor_test::VisitorWorld;

// The turtle dropped in at 175 and resting in its shell beside the resting dog.
struct TurtleWorld : VisitorWorld {
  // Resumes one past the arrival, with the button up throughout, so a test's first hold is a new
  // press.
  TurtleWorld() : VisitorWorld(176) {
    EXPECT_TRUE(until([&] { return node("game_turtle_01").activeSelf(); }, false, 5));
    frames(0.3f, false);
  }
  std::string_view turtle() const { return state("game_turtle_01"); }
};

TEST(Turtle, TheArrivalDropsTheTurtleInAndHandsOverToIt) {
  VisitorWorld w(174);
  EXPECT_TRUE(w.until([&] { return w.node("game_turtle_add").activeSelf(); }, true, 5));
  EXPECT_EQ(w.count(), 175);
  EXPECT_TRUE(w.until([&] { return w.node("game_turtle_01").activeSelf(); }, false, 5));
  EXPECT_FALSE(w.node("game_turtle_add").activeSelf());
  w.frame(false);  // the turtle's first evaluation enters its rest
  EXPECT_EQ(w.state("game_turtle_01"), "game_turtle_01");
  EXPECT_TRUE(w.source(SoundEvent::turtle_loop).isPlaying());
  EXPECT_TRUE(w.sitUp()) << "the count goes on";
  EXPECT_EQ(w.count(), 176);
}

TEST(Turtle, APressWhileTheDogRestsOpensItAndAReleaseInTheOpenStateClosesIt) {
  TurtleWorld w;
  ASSERT_TRUE(w.until([&] { return w.turtle() == "game_turtle_02_2"; }, true, 5));
  EXPECT_FALSE(w.source(SoundEvent::turtle_loop).isPlaying()) << "quiet while it stands";
  w.frames(1, true);
  EXPECT_EQ(w.turtle(), "game_turtle_02_2") << "open while held";
  ASSERT_TRUE(w.until([&] { return w.turtle() == "game_turtle_03"; }, false, 1));
  EXPECT_TRUE(w.until([&] { return w.turtle() == "game_turtle_01"; }, false, 3));
  EXPECT_TRUE(w.source(SoundEvent::turtle_loop).isPlaying());
}

TEST(Turtle, AReleaseBeforeItsEndLetsItFallBackIntoItsShell) {
  TurtleWorld w;
  w.frames(0.4f, true);
  // Makes sure 0.4 s has not already carried the turtle into its open state; the two normalized
  // times can only be compared within the same state.
  ASSERT_EQ(w.turtle(), "game_turtle_02");
  const float t = w.animator("game_turtle_01").normalizedTime();
  w.frames(0.1f, false);
  EXPECT_LT(w.animator("game_turtle_01").normalizedTime(), t) << "played backward";
  EXPECT_TRUE(w.until([&] { return w.turtle() == "game_turtle_01"; }, false, 3));
}

TEST(Turtle, APressWhileTheDogIsMidSitUpDoesNotStartIt) {
  TurtleWorld w;
  auto& turtle = w.animator("game_turtle_01");
  // With its animation stopped, no transition can consume the trigger, so a wrongly set one would
  // still be there at the end.
  turtle.setEnabled(false);  // the press is seen while the dog rises; the turtle is looked at after
  ASSERT_TRUE(w.until([&] { return dog::isIn(dog::kRise, w.dogState()); }, true, 2));
  // Clears what the first press, made while the dog rested, may have set; only the press made
  // during the rise is then judged.
  turtle.resetTrigger("turtle_on");
  w.frame(false);
  w.frame(true);
  EXPECT_FALSE(turtle.isTriggerSet("turtle_on"));
}

// Automatic mode: opened once per rest of the dog, closed once a moment after it lowers.
TEST(Turtle, InAutomaticModeItOpensOncePerRestAndClosesOncePerLowering) {
  TurtleWorld w;
  auto& turtle = w.component<turtle_controller>("game_turtle_01");
  auto& dog = w.animator("game_igaguri");
  dog.setEnabled(false);  // the test plays the dog's states
  w.animator("game_turtle_01").play("turtle_auto_stay");
  // The second round shows that both flags are ready again after a full opening and closing.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The dog's animation is switched on for a single frame to enter the state, then off so that
    // it cannot move on by itself.
    dog.setEnabled(true);
    dog.play("stay_auto 0");
    w.frame(false);
    dog.setEnabled(false);
    w.frames(0.5f, false);
    EXPECT_EQ(w.turtle(), "turtle_auto_02_2");
    EXPECT_FALSE(turtle.hukkin_bool_on);
    dog.setEnabled(true);
    dog.play("hukkin_off_2_auto");
    w.frame(false);
    dog.setEnabled(false);
    w.frames(0.1f, false);
    EXPECT_EQ(w.turtle(), "turtle_auto_02_2") << "closes only after 0.25 s";
    // Long enough for the rest of the 0.25 s delay and for the closing to play out.
    w.frames(1.2f, false);
    EXPECT_EQ(w.turtle(), "turtle_auto_stay");
    EXPECT_TRUE(turtle.hukkin_bool_on);
    EXPECT_FALSE(turtle.hukkin_bool_off);
  }
}

}  // namespace
