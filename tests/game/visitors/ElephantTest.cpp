/*
 * Plays the elephant's visit twice in the game scene, once pushed away and once left to spray, and
 * tells the two courses apart by the animation states that turned up. The predicate given to
 * runUntil doubles as a recorder: it notes both state names into a Visit until the elephant's node
 * goes inactive. The checks then read those sets, so they prove that a state occurred, not when or
 * in what order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UnlockableWorld.h"
#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/play/DogStates.h"

namespace {

using unlockable_test::UnlockableWorld;

// What a run showed of the elephant and the dog while the elephant was on stage.
struct Visit {
  std::set<std::string> elephantStates, dogStates;
  bool meltNodeOffWhileBusy = false;
  bool hiddenWhileApproaching = false;
};

// One match is enough, so a caller need not know which of the group's states the dog took.
bool sawAny(const std::set<std::string>& seen, dog::Group group) {
  for (const dog::LookState& s : group)
    if (seen.count(std::string(s.name))) return true;
  return false;
}

// The elephant at 70, pushed away by fast taps or let win: either way it leaves, the melt
// counter is on again and the count goes on.
TEST(Elephant, AtSeventyItIsPushedAwayOrSpraysAndLeavesAndTheCountGoesOn) {
  struct Case {
    const char* name;
    bool letItSpray;
  };
  for (const Case c : {Case{"pushed away", false}, Case{"let it spray", true}}) {
    SCOPED_TRACE(c.name);
    // Starting at 69 makes play itself reach 70, so the arrival is tested too.
    UnlockableWorld w(69, {CharacterType::Elephant});
    w.player.tactics().letTheElephantSpray(c.letItSpray);
    engine::Node& elephant = *w.named("game_elephant");
    ASSERT_TRUE(w.runUntil([&] { return elephant.activeSelf(); }, 30));
    EXPECT_EQ(w.count(), 70);
    w.world.frame(unlockable_test::kFrameTime);
    Visit v;
    v.hiddenWhileApproaching = !elephant.getComponent<engine::SpriteRenderer>()->enabled();
    ASSERT_TRUE(w.runUntil([&] {
      const std::string state(w.controllerOf("game_elephant").currentStateName());
      v.elephantStates.insert(state);
      v.dogStates.emplace(w.dogAnimation().currentStateName());
      // The flag latches: one frame with the melt node off during either state satisfies it.
      if (state == "elephant_1_loop" || state == "elephant_1_sucking")
        v.meltNodeOffWhileBusy = v.meltNodeOffWhileBusy || !w.named("game_melt")->activeSelf();
      return !elephant.activeSelf();
    }, 90));
    EXPECT_TRUE(v.hiddenWhileApproaching) << "heard before it is seen";
    EXPECT_TRUE(v.elephantStates.count("elephant_1_stay"));
    EXPECT_TRUE(v.elephantStates.count("elephant_1_loop"));
    EXPECT_TRUE(v.elephantStates.count("elephant_2_exit"));
    EXPECT_TRUE(v.meltNodeOffWhileBusy);
    EXPECT_TRUE(sawAny(v.dogStates, dog::kElephantLoop));
    // Comparing with the case checks both directions: when pushed away, these states must be
    // absent.
    EXPECT_EQ(v.elephantStates.count("elephant_1_sucking") > 0, c.letItSpray);
    EXPECT_EQ(v.elephantStates.count("elephant_1_empty") > 0, c.letItSpray);
    EXPECT_EQ(v.elephantStates.count("elephant_1_AfterExhaling") > 0, c.letItSpray);
    EXPECT_EQ(sawAny(v.dogStates, dog::kElephantPush), !c.letItSpray);
    EXPECT_EQ(sawAny(v.dogStates, dog::kElephantExhaling), c.letItSpray);
    EXPECT_TRUE(w.named("game_melt")->activeSelf());
    // The target is relative to the departure: leaving at 70 means reaching 72.
    const std::int64_t leftAt = w.count();
    EXPECT_TRUE(w.runUntilCount(leftAt + 2, 30));
    EXPECT_TRUE(w.motion().hukkinEnable);
  }
}

}  // namespace
