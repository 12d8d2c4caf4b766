#include <gtest/gtest.h>

#include <string>

#include "game/play/ScheduleStates.h"
#include "game/visitors/VisitorDogStates.h"
#include "game/visitors/bear_controller.h"
#include "game/visitors/girl_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"
#include "tests/game/visitors/VisitorWorld.h"

namespace {

using visitor_test::kFrameTime;
using visitor_test::VisitorWorld;

girl_controller& girlOf(const VisitorWorld& w) { return *w.node("game_girl").getComponent<girl_controller>(); }

// From count 9 the girl sits by the mat; she gets up with the dog's girl start and lies back
// when the dog's phase ends at 20, while the count goes on.
TEST(Girl, SitsUpWithTheDogsGirlPhaseAndLiesBackWhenItEnds) {
  VisitorWorld w({.count = 9});
  ASSERT_TRUE(w.playUntil([&] { return w.node("game_girl").activeSelf(); }));
  ASSERT_TRUE(w.playUntil([&] { return dog::isIn(dog::kGirlStart, w.dogState()); }));
  EXPECT_TRUE(w.playUntil([&] { return w.state("game_girl") == "game_girl_02"; }, 5));
  w.playFrame();
  EXPECT_FLOAT_EQ(w.animator("game_girl").getFloat("speed"), 0.4f) << w.state("game_girl") << " " << VisitorWorld::count();
  ASSERT_TRUE(w.playUntil([&] { return VisitorWorld::count() >= 20; }));
  EXPECT_TRUE(w.playUntil([&] { return w.state("game_girl") == "game_girl_01"; }, 5));
  EXPECT_TRUE(w.playUntil([&] { return VisitorWorld::count() == 22; }));
  EXPECT_TRUE(w.dogHasTheButton());
}

// The bear comes with the dog's bear phase at 50. Taps from the dog's pant on make the girl
// clap; ten claps in the episode earn "bear_clap"; the episode's end sends both back and
// restarts the clap count, and the count goes on. Without taps she never claps.
TEST(Bear, ComesWithTheDogsBearPhaseAndTheGirlClapsForIt) {
  struct Case {
    const char* name;
    float tapEvery;  // seconds; 0 for no taps
    bool clapped;
  };
  for (const Case c : {Case{"taps", 0.2f, true}, Case{"no taps", 0, false}}) {
    SCOPED_TRACE(c.name);
    VisitorWorld w({.count = 49});
    ASSERT_TRUE(w.playUntil([&] { return dog::isIn(dog::kHa, w.dogState()); }));
    bool girlClapped = false, clapHeard = false, bearShown = false;
    float sinceTap = 0;
    const auto tapThroughTheEpisode = [&] {
      sinceTap += kFrameTime;
      const bool press = c.tapEvery > 0 && sinceTap >= c.tapEvery;
      if (press) sinceTap = 0;
      w.holdFor(kFrameTime, press);
      girlClapped = girlClapped || w.state("game_girl") == "game_girl_add2_bear";
      clapHeard = clapHeard || VisitorWorld::sounding(SoundEvent::girl_clap);
      bearShown = bearShown || w.state("game_bear_01") == "game_bear_03";
    };
    ASSERT_TRUE(w.runUntil(tapThroughTheEpisode, [&] { return dog::isIn(dog::kBearEnd, w.dogState()); }, 10));
    EXPECT_TRUE(bearShown);
    EXPECT_EQ(girlClapped, c.clapped);
    EXPECT_EQ(clapHeard, c.clapped);
    EXPECT_EQ(w.logged("unlock_bear_clap"), c.clapped);
    w.frame();
    EXPECT_FALSE(girlOf(w).clapBool);
    EXPECT_EQ(girlOf(w).clap_num_bear, 0);
    EXPECT_TRUE(w.playUntil([&] { return w.state("game_girl") == "game_girl_01"; }, 3));
    EXPECT_TRUE(w.playUntil([&] { return w.state("game_bear_01") == "game_bear_01"; }, 3));
    EXPECT_TRUE(w.playUntil([&] { return VisitorWorld::count() == 52; }));
  }
}

// In automatic mode the bear waits in its automatic state; the dog's request starts it once,
// and a request made while the bear is elsewhere waits for that state.
TEST(Bear, StartsOnceInAutomaticModeWhenTheDogAsks) {
  VisitorWorld w({.count = 60});
  w.run(2);
  auto& bear = *w.node("game_bear_01").getComponent<bear_controller>();
  ASSERT_TRUE(w.node("game_bear_01").activeSelf());
  bear.hukkin_bool = true;  // asked while the bear is away
  w.run(3);
  EXPECT_TRUE(bear.hukkin_bool) << "waits for the automatic state";
  w.animator("game_bear_01").play("game_bear_01_auto");
  EXPECT_TRUE(w.passesThrough("game_bear_01", {"game_bear_01_auto", "game_bear_03_auto", "game_bear_01_auto"},
                              [&] { w.frame(); }, 5));
  EXPECT_FALSE(bear.hukkin_bool);
  w.run(180);
  EXPECT_EQ(w.state("game_bear_01"), "game_bear_01_auto") << "started once";
}

// While the buddha hovers the girl kneels; holding rubs her hands with the rustle, ten rubs
// earn "bear_pray", a release returns her to her idle, and the buddha's leaving stands her up.
TEST(Girl, PraysToTheBuddhaWhileTheButtonIsHeld) {
  VisitorWorld w({.count = 110});
  w.run(2);
  ASSERT_TRUE(w.node("game_girl").activeSelf());
  w.animator("game_hotoke").play("game_hotoke_2");
  EXPECT_TRUE(w.waitUntil([&] { return w.state("game_girl") == "game_girl_add2_hotoke_idle"; }, 2));
  w.holdFor(3.5f, true);
  EXPECT_EQ(w.state("game_girl"), "game_girl_add2_hotoke_do");
  EXPECT_TRUE(VisitorWorld::sounding(SoundEvent::girl_rustle_loop));
  EXPECT_GT(girlOf(w).rub_num_hotoke, 9);
  EXPECT_TRUE(w.logged("unlock_bear_pray"));
  w.holdFor(0.1f, false);
  EXPECT_EQ(w.state("game_girl"), "game_girl_add2_hotoke_idle");
  EXPECT_FALSE(VisitorWorld::sounding(SoundEvent::girl_rustle_loop));
  w.animator("game_hotoke").play("game_hotoke_6");
  EXPECT_TRUE(w.passesThrough("game_girl", {"game_girl_add2_hotoke_out", "game_girl_01"}, [&] { w.frame(); }, 3));
  EXPECT_EQ(girlOf(w).rub_num_hotoke, 0);
  EXPECT_FALSE(girlOf(w).clapBool_hotoke);
}

// During the dog's bark a tap makes the girl clap along and keeps sheep B from the button
// until the bark is nearly over.
TEST(Girl, ClapsAlongWithTheDogsBarkAndThenLetsSheepBGo) {
  VisitorWorld w({.count = 110});
  w.run(2);
  auto* sheep = w.node("game_hitsuji_addB_01").getComponent<hitsuji_addB_controller>();
  w.animator("game_igaguri").play("game_dog_bark");
  w.run(2);
  w.tap();
  EXPECT_EQ(w.state("game_girl"), "game_girl_02_bark");
  EXPECT_TRUE(girlOf(w).clapBool_bark);
  EXPECT_FALSE(sheep->hitsuji_enable);
  EXPECT_TRUE(w.waitUntil([&] { return sheep->hitsuji_enable; }, 2)) << "from 0.9 of the bark";
  EXPECT_TRUE(w.waitUntil([&] { return w.state("game_girl") == "game_girl_01"; }, 2));
}

// The monkey knows when the girl claps (for the bear, with the bark, or waiting to), but only
// while the monkeys are there (from 145); before they come the flag keeps its value.
TEST(Girl, TellsTheMonkeyWhileSheClaps) {
  struct Case {
    const char* girlState;
    bool monkeysThere;
    bool clapping;
  };
  const Case cases[] = {{"game_girl_add2_bear", true, true},       {"game_girl_02_bark", true, true},
                        {"game_girl_add2_bear_idle", true, true}, {"game_girl_02", true, false},
                        {"game_girl_add2_bear", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.girlState) + (c.monkeysThere ? " with" : " without") + " the monkeys");
    VisitorWorld w({.count = c.monkeysThere ? 150 : 120});
    w.run(2);
    ASSERT_EQ(w.node("game_monkey").activeSelf(), c.monkeysThere);
    auto* monkey = w.node("game_monkey_new_A_1").getComponent<monkey_new_controller>();
    monkey->whileGirlClapping = false;
    w.animator("game_girl").play(c.girlState);
    w.run(2);
    EXPECT_EQ(monkey->whileGirlClapping, c.clapping);
  }
}

}  // namespace
