#include <gtest/gtest.h>

#include "game/records/Progress.h"
#include "game/visitors/VisitorDogStates.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/newdogs/hotoke_mini_controller.h"
#include "game/visitors/newdogs_controller.h"
#include "tests/game/visitors/VisitorWorld.h"

namespace {

using visitor_test::kFrameTime;
using visitor_test::VisitorWorld;

constexpr std::string_view kNewDogs = "game_newdogs";
constexpr std::string_view kBuddha = "game_hotoke";

newdogs_controller& newDogs(const VisitorWorld& w) { return *w.node(kNewDogs).getComponent<newdogs_controller>(); }

// A player who knows the new dogs: resting until they are a rise's length before the end of
// their top, then holding up to the dog's top and letting go at once. With `heavy` the dog's
// rise is too slow to be timed so (the counts at which the new dogs tire are the heavy ones),
// so the dog is put at its top when theirs ends.
void meetTheNewDogsOnce(VisitorWorld& w, bool heavy = false) {
  if (heavy) {
    ASSERT_TRUE(w.runUntil([&] { w.holdFor(kFrameTime, false); }, [&] {
      return w.state(kNewDogs) == "game_newdogs_02-2" && w.animator(kNewDogs).normalizedTime() > 0.8f;
    }, 15));
    w.animator("game_igaguri").play("hukkin_honban_2-2", 0, 0);
    w.holdFor(kFrameTime, true);
    w.holdFor(kFrameTime, false);
    return;
  }
  const auto pressMoment = [&] {
    return w.state(kNewDogs) == "game_newdogs_02-2" && w.animator(kNewDogs).normalizedTime() > 0.3f &&
           dog::isIn(dog::kStay, w.dogState());
  };
  ASSERT_TRUE(w.runUntil([&] { w.holdFor(kFrameTime, false); }, pressMoment, 15)) << w.dogState();
  ASSERT_TRUE(w.runUntil([&] { w.holdFor(kFrameTime, true); }, [&] { return dog::isIn(dog::kTop, w.dogState()); }, 2));
  w.holdFor(kFrameTime, false);
}

// After the film at 100 the new dogs exercise beside the dog. A release that meets their
// rhythm makes the dog bark and grows a flower once they rest again; at 126 to 129 they are
// too tired to be met; a top reached out of their rhythm earns nothing.
TEST(NewDogs, AReleaseInTheirRhythmMakesTheDogBarkAndAFlowerGrow) {
  struct Case {
    const char* name;
    std::int64_t count;
    bool inRhythm;
    bool heavy;  // the count's sit-ups are heavy
    bool flower;
  };
  for (const Case c : {Case{"in rhythm", 101, true, false, true}, Case{"tired", 127, true, true, false},
                       Case{"out of rhythm", 101, false, false, false}}) {
    SCOPED_TRACE(c.name);
    VisitorWorld w({.count = c.count});
    ASSERT_TRUE(w.waitUntil([&] { return w.node(kNewDogs).activeSelf(); }, 1));
    if (c.inRhythm) {
      meetTheNewDogsOnce(w, c.heavy);
    } else {
      ASSERT_TRUE(w.waitUntil([&] { return w.state(kNewDogs) == "game_newdogs_01"; }, 10));
      w.holdFor(0.7f, true);
      w.holdFor(kFrameTime, false);
    }
    w.frame();
    EXPECT_EQ(dog::isIn(dog::kBark, w.dogState()) || w.dogState() == "hukkin_off_2_go_bark", c.flower) << w.dogState();
    EXPECT_EQ(GameSession::TotalFlowerCount(), c.flower ? 1 : 0);
    w.waitUntil([&] { return w.state(kNewDogs) == "game_newdogs_01"; }, 10);
    w.frame();
    EXPECT_EQ(w.node("game_flower_01").activeSelf(), c.flower);
    EXPECT_EQ(GameSession::NumFlowers(), c.flower ? 1 : 0);
    const auto before = VisitorWorld::count();
    EXPECT_TRUE(w.playUntil([&] { return VisitorWorld::count() == before + 1; })) << "the count goes on";
  }
}

// The third flower of a cycle calls the buddha: the dog, sheep B and the turtle stop while it
// is there; four seconds on the flowers go, ten seconds on the dog takes its next look and
// the button comes back.
TEST(NewDogs, TheThirdFlowerCallsTheBuddhaWhoChangesTheDogsLook) {
  VisitorWorld w({.count = 111, .flowers = 2});
  ASSERT_TRUE(w.waitUntil([&] { return w.node("game_flower_02").activeSelf(); }, 1)) << "the saved flowers stand";
  meetTheNewDogsOnce(w);
  ASSERT_TRUE(w.waitUntil([&] { return w.state(kBuddha) == "game_hotoke_1"; }, 10));
  EXPECT_TRUE(w.node("game_flower_03").activeSelf());
  EXPECT_EQ(GameSession::NumFlowers(), 3);
  EXPECT_FALSE(w.dogHasTheButton());
  w.holdFor(4.2f, false);
  EXPECT_FALSE(w.node("game_flower_01").activeSelf());
  EXPECT_TRUE(w.waitUntil([&] { return w.dogState() == "game_dog_ke0-1"; }, 7));
  EXPECT_EQ(GameSession::TotalBuddhaAppearances(), 1);
  EXPECT_EQ(GameSession::NumFlowers(), 0);
  EXPECT_TRUE(w.dogHasTheButton());
  EXPECT_TRUE(w.waitUntil([&] { return w.dogState() == "game_dog_ke1_stay"; }, 3));
  const auto before = VisitorWorld::count();
  EXPECT_TRUE(w.playUntil([&] { return VisitorWorld::count() == before + 1; })) << "the count goes on";
}

// The third appearance ends the flower cycles: the buddha's farewell 4 s on, the buddha found
// for good, and the dog back in its base look, after which the small buddha fades in.
TEST(NewDogs, TheThirdBuddhaBringsTheBaseLookBackAndIsFound) {
  VisitorWorld w({.count = 150, .flowers = 3, .buddhaAppearances = 2});
  ASSERT_TRUE(w.waitUntil([&] { return w.state(kBuddha) == "game_hotoke_1"; }, 2)) << "three saved flowers call it";
  EXPECT_EQ(w.dogState(), "game_dog_ke2_stay");
  EXPECT_TRUE(w.waitUntil([&] { return w.state(kBuddha) == "game_hotoke_2 0"; }, 5));
  EXPECT_TRUE(Progress::hotokeFound());
  EXPECT_FALSE(newDogs(w).active);
  EXPECT_TRUE(w.passesThrough("game_igaguri", {"game_dog_ke2-0_rev", "game_dog_ke1-0_rev", "stay"}, [&] { w.frame(); },
                              10));
  EXPECT_EQ(GameSession::TotalBuddhaAppearances(), 3);
  EXPECT_TRUE(GameSession::hotokeFound());
  const float smallBuddha = w.node("hotoke_mini").getComponent<engine::SpriteRenderer>()->alpha();
  w.run(60);
  EXPECT_GT(w.node("hotoke_mini").getComponent<engine::SpriteRenderer>()->alpha(), smallBuddha);
}

// Once the buddha is found, a release in the new dogs' rhythm calls up the halo instead of a
// flower; it shows, bursts and shrinks away half a second later.
TEST(NewDogs, WithTheBuddhaFoundARhythmicReleaseCallsUpTheHalo) {
  VisitorWorld w({.count = 150, .buddhaAppearances = 3});
  ASSERT_TRUE(w.waitUntil([&] { return w.node(kNewDogs).activeSelf(); }, 1));
  w.run(2);
  const auto* halo = w.node("goko").getComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(halo->alpha(), 0);
  meetTheNewDogsOnce(w);
  EXPECT_FLOAT_EQ(halo->alpha(), 1);
  EXPECT_TRUE(w.passesThrough("goko", {"goko_appear", "goko_disappear"}, [&] { w.frame(); }, 2));
  EXPECT_TRUE(w.waitUntil([&] { return halo->alpha() == 0; }, 2));
  EXPECT_EQ(GameSession::TotalFlowerCount(), 0);
}

// Edge cases of the call: past 200 the buddha does not come; a call that freezes the dog in a
// rise (a session resumed with three flowers while the button is held) still gives the
// button back when the look would change, and the look changes once the dog rests.
TEST(NewDogs, ABuddhaCallPastTwoHundredDoesNothing) {
  VisitorWorld w({.count = 201, .flowers = 3});
  w.run(60);
  EXPECT_EQ(w.state(kBuddha), "game_hotoke_in_end");
  EXPECT_TRUE(w.node("game_hitsuji_addB_01").getComponent<hitsuji_addB_controller>()->enabled()) << "sheep B goes on";
}

TEST(NewDogs, ACallThatFreezesTheDogInARiseGivesTheButtonBack) {
  VisitorWorld w({.count = 135, .flowers = 3});
  w.hold(true);
  ASSERT_TRUE(w.waitUntil([&] { return w.state(kBuddha) == "game_hotoke_1"; }, 2));
  EXPECT_FALSE(dog::isIn(dog::kStay, w.dogState()));
  EXPECT_TRUE(w.waitUntil([&] { return w.dogHasTheButton(); }, 11)) << w.dogState() << " " << w.state(kBuddha);
  EXPECT_EQ(GameSession::TotalBuddhaAppearances(), 0) << "not at rest: no change yet";
  EXPECT_TRUE(w.runUntil([&] { w.playFrame(); }, [&] { return GameSession::TotalBuddhaAppearances() == 1; }, 10));
}

}  // namespace
