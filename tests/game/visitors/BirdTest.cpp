#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UnlockableWorld.h"
#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/bird_poop2_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"

namespace {

using unlockable_test::UnlockableWorld;

// A bird visit in the real scene, from the bird's arrival at `arrival` (the session resumes
// one count below it, the bird's next visit set to that count).
struct BirdWorld : UnlockableWorld {
  BirdWorld(std::int64_t arrival, std::vector<CharacterType> roster) : UnlockableWorld(arrival - 1, std::move(roster)) {
    schedule().birdAppearNum = arrival - schedule().birdAppearFirstNum;
    birdNode = named("game_bird");
    visitor = birdNode->getComponent<bird_controller>();
  }
  bool arrive() { return runUntil([&] { return birdNode->activeSelf(); }, 30); }
  engine::Node& falling() const { return *named("birdpoop1"); }
  engine::Node& stuck() const { return *named("birdpoop2"); }
  std::int64_t nextVisit() const { return schedule().birdAppearNum + schedule().birdAppearFirstNum; }

  engine::Node* birdNode = nullptr;
  bird_controller* visitor = nullptr;
};

// The visit's draw decides: a drop some counts after the arrival, at the dog's landing, stuck
// to the dog's face until two more tops wipe it off; or no drop, leaving 4 counts after the
// arrival. Either way the bird goes, the next visit comes 20 counts later and play goes on.
TEST(Bird, AVisitDropsOnTheDogOrLeavesWithoutAndTheNextIsScheduled) {
  struct Case {
    const char* name;
    bool drops;
  };
  for (const Case c : {Case{"with a drop", true}, Case{"without", false}}) {
    SCOPED_TRACE(c.name);
    constexpr std::int64_t kArrival = 25;
    BirdWorld w(kArrival, {CharacterType::Bird});
    ASSERT_TRUE(w.arrive());
    EXPECT_EQ(w.count(), kArrival);
    // The draw of this visit, fixed for the case.
    w.visitor->randomResult = !c.drops;
    w.visitor->trigger_num = kArrival + 2;
    w.visitor->hukkin_appear_num = kArrival;

    bool droppedEarly = false, inputHeldBack = false, stuckShown = false, halfFaded = false;
    std::int64_t transitionAt = -1;
    ASSERT_TRUE(w.runUntil([&] {
      if (w.falling().activeSelf() && w.count() < kArrival + 2) droppedEarly = true;
      if (w.falling().activeSelf() && !w.motion().hukkinEnable) inputHeldBack = true;
      if (transitionAt < 0 && w.controllerOf("game_bird").isInState("bird_2_transition")) transitionAt = w.count();
      if (w.stuck().activeSelf()) {
        stuckShown = true;
        halfFaded = halfFaded || w.stuck().getComponent<engine::SpriteRenderer>()->alpha() == 0.5f;
      }
      return !w.birdNode->activeSelf();
    }, 90));
    const std::int64_t leftAt = w.count();
    EXPECT_FALSE(droppedEarly);
    EXPECT_EQ(inputHeldBack, c.drops) << "the dog waits for the dropping to land";
    EXPECT_EQ(stuckShown, c.drops);
    EXPECT_EQ(halfFaded, c.drops) << "the first top after a rest halves the dropping";
    if (!c.drops) {
      EXPECT_EQ(transitionAt, kArrival + 4);
    }
    EXPECT_FALSE(w.stuck().activeSelf());
    EXPECT_EQ(w.stuck().getComponent<engine::SpriteRenderer>()->alpha(), 1.0f) << "restored for the next visit";
    EXPECT_EQ(w.nextVisit(), leftAt + 20);
    EXPECT_TRUE(w.motion().hukkinEnable);
    EXPECT_TRUE(w.runUntilCount(leftAt + 2, 30));
  }
}

// With sheep B on stage and doing its sit-ups, a visit that hits the sheep too shows a falling
// and then a sticking dropping on the sheep, and takes them away with the dog's.
TEST(Bird, ADropOnSheepBShowsOnTheSheepAndGoesWithTheDogs) {
  BirdWorld w(68, {CharacterType::Bird});
  ASSERT_TRUE(w.arrive());
  engine::Node& sheep = *w.named("game_hitsuji_addB_01");
  ASSERT_TRUE(sheep.activeSelf()) << "the schedule shows sheep B from 66 on";
  sheep.getComponent<hitsuji_addB_controller>()->hitsuji_hukkin_started = true;
  w.visitor->randomResult = false;
  w.visitor->trigger_num = 68;
  w.visitor->poo_hitsuji_bool = true;
  w.stuck().getComponent<bird_poop2_controller>()->poo_bool = true;

  bool fellOnSheep = false, stuckOnSheep = false;
  ASSERT_TRUE(w.runUntil([&] {
    fellOnSheep = fellOnSheep || w.named("poop_hitusji_1")->activeSelf();
    stuckOnSheep = stuckOnSheep || (w.named("poop_hitsuji_2")->activeSelf() && w.stuck().activeSelf());
    return !w.birdNode->activeSelf();
  }, 90));
  EXPECT_TRUE(fellOnSheep);
  EXPECT_TRUE(stuckOnSheep);
  EXPECT_FALSE(w.named("poop_hitusji_1")->activeSelf());
  EXPECT_FALSE(w.named("poop_hitsuji_2")->activeSelf());
}

// The elephant's arrival sends a waiting bird off at once; the visit ends and the next one is
// scheduled from the count of that moment.
TEST(Bird, TheElephantsArrivalSendsTheBirdOff) {
  BirdWorld w(69, {CharacterType::Bird, CharacterType::Elephant});
  ASSERT_TRUE(w.arrive());
  w.visitor->randomResult = false;
  w.visitor->trigger_num = 1000;  // a drop that would come long after the elephant
  std::set<std::string> dogStates;
  ASSERT_TRUE(w.runUntil([&] {
    dogStates.emplace(w.dogAnimation().currentStateName());
    return !w.birdNode->activeSelf();
  }, 60));
  EXPECT_TRUE(dogStates.count("hukkin_honban_2-1_ele_enter")) << "sent off by the elephant, not by its draw";
  EXPECT_FALSE(w.falling().activeSelf());
  EXPECT_GE(w.nextVisit(), 70 + 20);
  EXPECT_TRUE(w.runUntilCount(w.count() + 2, 60));
}

// In automatic mode the bird loops: it drops at an automatic sit-up, the dropping rides one
// automatic sit-up and the bird comes again, while the count goes on.
TEST(Bird, InAutomaticModeItDropsAtEveryVisitAndComesAgain) {
  UnlockableWorld w(201, {CharacterType::Bird});
  engine::Node& bird = *w.named("game_bird");
  int drops = 0, enters = 0;
  bool wasStuck = false, wasEntering = false;
  const std::int64_t start = 201;
  ASSERT_TRUE(w.runUntil([&] {
    const bool stuck = w.named("birdpoop2")->activeSelf();
    if (stuck && !wasStuck) ++drops;
    wasStuck = stuck;
    const bool entering = bird.activeSelf() && w.controllerOf("game_bird").isInState("bird_0_enter");
    if (entering && !wasEntering) ++enters;
    wasEntering = entering;
    return drops >= 2 && enters >= 2;
  }, 120));
  EXPECT_TRUE(bird.getComponent<bird_controller>()->bird_autoMode);
  EXPECT_GT(w.count(), start + 1);
}

}  // namespace

namespace {

// Lying down beside the girl wipes the dropping off at once, however fresh; the visit ends.
TEST(Bird, ARestBesideTheGirlWipesTheDroppingOffAtOnce) {
  BirdWorld w(25, {CharacterType::Bird});
  ASSERT_TRUE(w.arrive());
  w.visitor->randomResult = false;
  w.visitor->trigger_num = 25;
  ASSERT_TRUE(w.runUntil([&] { return w.stuck().activeSelf(); }, 30));
  EXPECT_EQ(w.stuck().getComponent<engine::SpriteRenderer>()->alpha(), 1.0f);
  w.dogAnimation().play("game_girl_hukkin_stay", 0, 0);
  const std::int64_t at = w.count();
  w.world.frame(unlockable_test::kFrameTime);
  w.world.frame(unlockable_test::kFrameTime);
  EXPECT_FALSE(w.stuck().activeSelf());
  EXPECT_FALSE(w.birdNode->activeSelf());
  EXPECT_EQ(w.nextVisit(), at + 20);
}

}  // namespace
