#include <gtest/gtest.h>

#include <vector>

#include "tests/game/visitors/VisitorWorld.h"

namespace {

using visitor_test::VisitorWorld;

// A session resumed past 200 starts automatic mode: the girl, the bear and sheep B go into
// their automatic states and exercise with the dog's own sit-ups, the button released.
TEST(AutomaticMode, TheGirlTheBearAndSheepBExerciseWithTheDogOnTheirOwn) {
  struct Case {
    const char* node;
    std::vector<std::string_view> states;  // in this order
  };
  const Case cases[] = {
      {"game_girl", {"game_girl_02_auto"}},
      {"game_bear_01", {"game_bear_01_auto", "game_bear_03_auto", "game_bear_01_auto"}},
      {"game_hitsuji_addB_01", {"game_hitsuji_stay_auto", "game_hitsuji_auto_situp", "game_hitsuji_stay_auto"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    VisitorWorld w({.count = 205});
    w.hold(false);
    EXPECT_TRUE(w.passesThrough(c.node, c.states, [&] { w.frame(); }, 40));
    EXPECT_TRUE(w.waitUntil([] { return VisitorWorld::count() > 206; }, 20)) << "the dog goes on by itself";
  }
}

}  // namespace
