#include <gtest/gtest.h>

#include <string_view>

#include "game/visitors/StateNames.h"
#include "game/visitors/monkey_new_controller.h"
#include "VisitorWorld.h"

namespace {

using visitor_test::VisitorWorld;

// A session resumed in automatic mode: the dog sits up by itself and the seal, the turtle and
// the monkeys follow it in their automatic states, the button released.
TEST(AutomaticModeVisitors, TheSealTurtleAndMonkeysFollowTheDogsAutomaticSitUps) {
  VisitorWorld w(205);
  constexpr std::string_view kTurtleAuto[] = {"turtle_auto_stay", "turtle_auto_02_2", "turtle_auto_03"};
  bool turtleOpened = false;
  bool noseOut = false;
  bool sealRose = false;
  const std::int64_t start = VisitorWorld::count();
  for (float t = 0; t < 30 && VisitorWorld::count() < start + 4; t += visitor_test::kFrameTime) {
    w.frame(false);
    if (!w.node("game_turtle_01").activeSelf()) continue;
    turtleOpened = turtleOpened || w.state("game_turtle_01") == "turtle_auto_02_2";
    noseOut = noseOut || w.component<monkey_new_controller>("game_monkey_new_A_1").Blend == 5;
    sealRose = sealRose || w.state("game_ashika") == "game_ashika 2";
  }
  EXPECT_GE(VisitorWorld::count(), start + 4) << "the dog sits up by itself";
  EXPECT_TRUE(state_names::isAny(kTurtleAuto, w.state("game_turtle_01"))) << w.state("game_turtle_01");
  EXPECT_TRUE(turtleOpened);
  EXPECT_TRUE(w.component<monkey_new_controller>("game_monkey_new_A_1").autoMode);
  EXPECT_TRUE(noseOut);
  EXPECT_TRUE(sealRose);
}

}  // namespace
