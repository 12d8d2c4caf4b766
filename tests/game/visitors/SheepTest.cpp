#include <gtest/gtest.h>

#include "game/visitors/hitsuji_addA_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/hitsuji_controller.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "tests/game/visitors/VisitorWorld.h"

namespace {

using visitor_test::kFrameTime;
using visitor_test::VisitorWorld;

constexpr std::string_view kSheepA = "game_hitsuji_addA_01";
constexpr std::string_view kSheepB = "game_hitsuji_addB_01";

hitsuji_addB_controller& sheepB(const VisitorWorld& w) { return *w.node(kSheepB).getComponent<hitsuji_addB_controller>(); }
float sheepX(const VisitorWorld& w) { return w.node(kSheepB).position().x; }

// Both sheep come at 65. Sheep B walks only while the button is held, reaches its place on
// the mat, sits down (sheep A leaves) and from then on does sit-ups with the button, while
// the dog's count goes on.
TEST(Sheep, SheepBWalksInWhileHeldThenDoesSitUpsAndSheepALeaves) {
  VisitorWorld w({.count = 64});
  ASSERT_TRUE(w.playUntil([&] { return w.node(kSheepB).activeSelf(); }));
  EXPECT_TRUE(w.node(kSheepA).activeSelf());
  w.holdFor(0.5f, false);
  const float start = sheepX(w);
  w.holdFor(1.0f, true);
  const float afterHolding = sheepX(w);
  EXPECT_GT(afterHolding, start) << "walks while held";
  w.holdFor(1.0f, false);
  const float afterResting = sheepX(w);
  w.holdFor(1.0f, false);
  EXPECT_FLOAT_EQ(sheepX(w), afterResting) << "stands still once let go";

  // A player who keeps pressing brings it to its place.
  ASSERT_TRUE(w.runUntil([&] { w.holdFor(0.6f, true); w.holdFor(0.1f, false); },
                         [&] { return w.state(kSheepB) == "game_hitsuji_00"; }, 40));
  EXPECT_NEAR(sheepX(w), -5.3f, 0.05f);
  w.run(2);
  EXPECT_FALSE(w.node(kSheepA).activeSelf());
  ASSERT_TRUE(w.waitUntil([&] { return w.state(kSheepB) == "game_hitsuji_stay"; }, 3));

  EXPECT_TRUE(w.passesThrough(kSheepB, {"game_hitsuji_2-1", "game_hitsuji_2-2"}, [&] { w.holdFor(kFrameTime, true); }, 3));
  EXPECT_TRUE(w.passesThrough(kSheepB, {"game_hitsuji_off_2", "game_hitsuji_stay"}, [&] { w.holdFor(kFrameTime, false); },
                              3));
  EXPECT_TRUE(sheepB(w).hitsuji_hukkin_started);
  const auto before = VisitorWorld::count();
  EXPECT_TRUE(w.playUntil([&] { return VisitorWorld::count() == before + 2; }));
}

// A rise let go of after 0.2 sinks back to rest and plays the release sound once; one let go
// of before 0.2 sinks back silently.
TEST(Sheep, AHalfSitUpLetGoOfPastItsMiddlePlaysTheReleaseSound) {
  struct Case {
    float held;  // seconds of holding in the rise
    bool heard;
  };
  for (const Case c : {Case{0.3f, true}, Case{0.1f, false}}) {
    SCOPED_TRACE(c.held);
    VisitorWorld w({.count = 80});
    ASSERT_TRUE(w.waitUntil([&] { return w.state(kSheepB) == "game_hitsuji_stay"; }, 2));
    w.holdFor(2.0f, false);
    ASSERT_TRUE(w.runUntil([&] { w.holdFor(kFrameTime, true); }, [&] { return w.state(kSheepB) == "game_hitsuji_2-1"; }, 1));
    w.holdFor(c.held, true);
    bool heard = false;
    for (float t = 0; t < 1.5f; t += kFrameTime) {
      w.holdFor(kFrameTime, false);
      heard = heard || VisitorWorld::sounding(SoundEvent::hitsuji_out);
    }
    EXPECT_EQ(w.state(kSheepB), "game_hitsuji_stay");
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(sheepB(w).done_halfSitUp);
  }
}

// Sheep B that is not ready (another episode needs the button) neither walks nor exercises.
TEST(Sheep, SheepBWithoutReadinessIgnoresTheButton) {
  VisitorWorld w({.count = 64});
  ASSERT_TRUE(w.playUntil([&] { return w.node(kSheepB).activeSelf(); }));
  sheepB(w).hitsuji_enable = false;
  const float start = sheepX(w);
  w.holdFor(2.0f, true);
  EXPECT_FLOAT_EQ(sheepX(w), start);
  EXPECT_EQ(w.state(kSheepB), "game_hitsuji_addB_00");
}

// A session resumed past 65 finds sheep B on the mat already; its walk never starts, not even
// while the button is held or while its controller is switched off.
TEST(Sheep, AResumedSessionFindsSheepBOnTheMatAndItStaysThere) {
  VisitorWorld w({.count = 80});
  w.run(3);
  ASSERT_TRUE(w.node(kSheepB).activeSelf());
  EXPECT_EQ(w.state(kSheepB), "game_hitsuji_stay");
  EXPECT_FALSE(w.node(kSheepA).activeSelf());
  w.holdFor(1.0f, true);
  sheepB(w).setEnabled(false);
  w.holdFor(3.0f, false);
  EXPECT_NEAR(sheepX(w), -5.3f, 1e-3f);
  EXPECT_NEAR(w.node(kSheepB).position().y, -1.39f, 1e-3f);
}

// The plain sheep does the same sit-up with the button and nothing else: held, it rises to its
// top; let go, it falls back to rest; held while falling, it halts near its start.
TEST(Sheep, ThePlainSheepDoesSitUpsWithTheButton) {
  VisitorWorld w({.count = 30});
  engine::Node& plain = w.world.createNode("plain_sheep", nullptr, w.scene);
  animateVisitor(w.world, plain, {"anim/game_hitsuji.json", "art/game_hitsuji.puppet.json", 5, {-5.3f, -1.39f, 0}});
  plain.addComponent<hitsuji_controller>();
  w.run(2);
  EXPECT_TRUE(w.passesThrough("plain_sheep", {"game_hitsuji_2-1", "game_hitsuji_2-2"}, [&] { w.holdFor(kFrameTime, true); },
                              2));
  w.holdFor(0.1f, false);
  EXPECT_EQ(w.state("plain_sheep"), "game_hitsuji_off_2");
  w.holdFor(0.5f, true);
  EXPECT_FLOAT_EQ(w.animator("plain_sheep").getFloat("speed"), 0) << "halted near the fall's start";
  EXPECT_TRUE(w.passesThrough("plain_sheep", {"game_hitsuji_off_2_end", "game_hitsuji_stay"},
                              [&] { w.holdFor(kFrameTime, false); }, 2));
}

}  // namespace
