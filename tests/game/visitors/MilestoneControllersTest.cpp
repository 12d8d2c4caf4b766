/*
 * Drives game_100_controller and game_200_controller on nodes created by hand inside the main
 * scene world. Each test fills the controller's pointers itself, steps the world in frames of 1/60
 * s and reads the outcome from active flags, animation triggers and whether hukkin_02 is enabled.
 * MilestoneWorld switches hukkin_02 off first, so finding it on at the end shows that it was
 * handed back.
 */
#include <gtest/gtest.h>

#include "content/scenes/MainSceneWorld.h"
#include "content/scenes/PlaceholderGraph.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/game_100_controller.h"
#include "game/visitors/game_200_controller.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

const PlaceholderGraph kMilestone{"milestone", {"game_200_00", "game_200_01"}, {}, {"go_200"}};
const PlaceholderGraph kOtter{"otter", {"game_otter_01"}, {}, {"go_01"}};

struct MilestoneWorld : scene_test::MainSceneWorld {
  MilestoneWorld() : scene_test::MainSceneWorld(100) {
    flags->isPaused = false;
    motion().setEnabled(false);
  }
  hukkin_02& motion() const { return *named("game_igaguri")->getComponent<hukkin_02>(); }
  engine::AnimationController& animate(Node& n, const PlaceholderGraph& graph) {
    return n.addComponent<engine::AnimationController>(graph.load(engine::AnimationSystem::of(world).hooks()));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameTime);
  }
};

// Eight seconds of game time after it wakes, and not before, the play comes back.
TEST(MilestoneControllers, TheHundredControllerGivesThePlayBackAfterEightSeconds) {
  MilestoneWorld w;
  Node& node = w.world.createNode("game_100", nullptr, w.scene);
  Node& dogs = w.world.createNode("newdogs", nullptr, w.scene);
  dogs.setActive(false);
  auto& c = node.addComponent<game_100_controller>();
  c.self = &node;
  c.newdogs = &dogs;
  // 474 frames are 7.9 s, just short of the eight; the ten below make 484, about 8.07 s. The gap
  // on both sides leaves room for rounding in the summed frame times.
  w.frames(60 * 8 - 6);
  EXPECT_TRUE(node.activeSelf());
  EXPECT_FALSE(w.motion().enabled());
  w.frames(10);
  EXPECT_FALSE(node.activeSelf());
  EXPECT_TRUE(dogs.activeSelf());
  EXPECT_TRUE(w.motion().enabled());
}

// Held frames add up across presses; past 60 the own animation moves on, and once its next
// state has played through the node hides, the dog gets the button and the otter starts.
TEST(MilestoneControllers, TheTwoHundredControllerCountsHeldFramesNotPresses) {
  MilestoneWorld w;
  Node& node = w.world.createNode("game_200", nullptr, w.scene);
  auto& own = w.animate(node, kMilestone);
  Node& otterNode = w.world.createNode("otter", nullptr, w.scene);
  auto& otter = w.animate(otterNode, kOtter);
  auto& c = node.addComponent<game_200_controller>();
  c.self = &node;
  c.otter = &otter;
  w.frames(1);
  // Three presses of 20 held frames give 60, and the released frames add nothing; counting presses
  // would give 3. Exactly 60 must not set the trigger, so the single held frame further down is
  // the 61st and does.
  for (int press = 0; press < 3; ++press) {
    w.world.input().setKey(engine::KeyCode::Space, true);
    w.frames(20);
    w.world.input().setKey(engine::KeyCode::Space, false);
    w.frames(20);
  }
  EXPECT_EQ(c.count, 60);
  EXPECT_FALSE(own.isTriggerSet("go_200"));
  w.world.input().setKey(engine::KeyCode::Space, true);
  w.frames(1);
  w.world.input().setKey(engine::KeyCode::Space, false);
  EXPECT_TRUE(own.isTriggerSet("go_200"));

  // Enters the second state directly at its start. 30 frames are 0.5 s and 70 about 1.17 s, so the
  // node has to hide between those two points.
  own.play("game_200_01", 0, 0);
  w.frames(30);
  EXPECT_TRUE(node.activeSelf()) << "its state has not played through";
  w.frames(40);
  EXPECT_FALSE(node.activeSelf());
  EXPECT_TRUE(w.motion().enabled());
  EXPECT_TRUE(otter.isTriggerSet("go_01"));
}

}  // namespace
