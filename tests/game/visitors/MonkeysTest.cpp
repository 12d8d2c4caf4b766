#include <gtest/gtest.h>

#include <vector>

#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/monkey_new_enter_controller.h"
#include "VisitorWorld.h"

namespace {

using visitor_test::kFrameTime;
using visitor_test::VisitorWorld;

// At 145, the dog resting: the arrival is shown and the button stretches the monkey's nose.
struct ArrivalWorld : VisitorWorld {
  ArrivalWorld() : VisitorWorld(144) {
    EXPECT_TRUE(sitUp());
    EXPECT_TRUE(until([&] { return arrival().activeSelf(); }, false, 2));
  }
  engine::Node& arrival() const { return node("game_monkey_add"); }
  // Presses held for the given numbers of frames, each followed by a rest of 15 frames.
  void press(const std::vector<int>& heldFrames) {
    for (int held : heldFrames) {
      for (int i = 0; i < held; ++i) frame(true);
      for (int i = 0; i < 15; ++i) frame(false);
    }
  }
};

TEST(Monkeys, TheArrivalEndsOnlyAfterSevenSecondsAndFiveFullStretchesWithTheNoseIn) {
  struct Case {
    const char* name;
    std::vector<int> presses;  // frames held; eight frames stretch the nose fully
    bool ends;
  };
  const Case cases[] = {{"five full stretches", {10, 10, 10, 10, 10}, true},
                        {"five, one of them short", {10, 10, 4, 10, 10}, false},
                        {"held past the full stretch", {40, 40, 40, 40, 40}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrivalWorld w;
    EXPECT_FALSE(w.dogHasTheButton());
    EXPECT_FALSE(w.meltCountRuns());
    w.press(c.presses);
    auto& arrival = w.component<monkey_new_enter_controller>("game_monkey_add");
    const bool beforeSeven = arrival.count < monkey_new_enter_controller::kMinimumSeconds;
    const bool ended = w.until([&] { return !w.arrival().activeSelf(); }, false, 12);
    EXPECT_EQ(ended, c.ends);
    if (!ended) continue;
    EXPECT_TRUE(beforeSeven) << "the presses fit in 7 s, so the end waited for them";
    EXPECT_GT(arrival.count, monkey_new_enter_controller::kMinimumSeconds);
    EXPECT_TRUE(w.dogHasTheButton());
    EXPECT_TRUE(w.meltCountRuns());
    EXPECT_TRUE(w.node("game_monkey").activeSelf());
    EXPECT_TRUE(w.sitUp());
    EXPECT_EQ(w.count(), 146);
    EXPECT_TRUE(w.node("game_monkey").activeSelf()) << "the monkeys stay";
  }
}

TEST(Monkeys, AReleaseMidStretchPullsTheNoseBackFromWhereItIs) {
  ArrivalWorld w;
  auto& arrival = w.component<monkey_new_enter_controller>("game_monkey_add");
  for (int i = 0; i < 4; ++i) w.frame(true);
  const float reached = arrival.Blend;
  EXPECT_GT(reached, 1);
  EXPECT_LT(reached, 5);
  // The release is read after this frame's step, so the way back shows from the next one on.
  for (int i = 0; i < 3; ++i) w.frame(false);
  EXPECT_LT(arrival.Blend, reached);
  EXPECT_EQ(arrival.NumberOfExtendedNose, 0);
}

struct StayWorld : VisitorWorld {
  StayWorld() : VisitorWorld(150) { frames(0.2f, false); }
  monkey_new_controller& nose() const { return component<monkey_new_controller>("game_monkey_new_A_1"); }
};

TEST(Monkeys, TheStayingNoseFollowsTheButtonButFreezesWhileTheDogMelts) {
  StayWorld w;
  ASSERT_TRUE(w.node("game_monkey").activeSelf());
  w.frames(0.3f, true);
  EXPECT_FLOAT_EQ(w.nose().Blend, 5);
  EXPECT_FLOAT_EQ(w.animator("game_monkey_new_A_1").getFloat("Blend"), 5) << "drawn stretched";
  w.frames(0.3f, false);
  EXPECT_FLOAT_EQ(w.nose().Blend, 1);

  w.nose().whileMelting = true;
  w.frames(0.3f, true);
  EXPECT_FLOAT_EQ(w.nose().Blend, 1);
}

// In automatic mode the nose goes out with each of the dog's rises and back in at each landing.
TEST(Monkeys, InAutomaticModeTheNoseFollowsTheDogOncePerRiseAndLanding) {
  StayWorld w;
  auto& nose = w.nose();
  nose.monkey_autoModo();
  int outs = 0;
  int ins = 0;
  bool wasOut = false;
  auto& dog = w.animator("game_igaguri");
  for (int situp = 0; situp < 2; ++situp) {
    dog.play("hukkin_honban_2-2_auto");
    for (int i = 0; i < 30; ++i) {
      w.frame(false);
      if (nose.hukkin_bool && !wasOut) ++outs;
      wasOut = nose.hukkin_bool;
    }
    EXPECT_FLOAT_EQ(nose.Blend, 5);
    EXPECT_FALSE(nose.hukkin_bool_in) << "one in sound per rise";
    dog.play("stay_auto");
    for (int i = 0; i < 30; ++i) {
      w.frame(false);
      if (!nose.hukkin_bool && wasOut) ++ins;
      wasOut = nose.hukkin_bool;
    }
    EXPECT_FLOAT_EQ(nose.Blend, 1);
    EXPECT_FALSE(nose.hukkin_bool_out) << "one out sound per landing";
  }
  EXPECT_EQ(outs, 2);
  EXPECT_EQ(ins, 2);
}

// The second monkey hops at the dog's top and comes down at its landing.
TEST(Monkeys, TheFollowerHopsWithTheDogsSitUps) {
  StayWorld w;
  ASSERT_TRUE(w.until([&] { return w.state("game_monkey_B") == "game_monkey_B_out"; }, false, 5));
  ASSERT_TRUE(w.until([&] { return w.state("game_monkey_B") == "game_monkey_B_in"; }, true, 5));
  EXPECT_TRUE(dog::isIn(dog::kTop, w.dogState()) || w.dogState() == "hukkin_off_2") << w.dogState();
  EXPECT_TRUE(w.until([&] { return w.state("game_monkey_B") == "game_monkey_B_out"; }, false, 5));
}

}  // namespace
