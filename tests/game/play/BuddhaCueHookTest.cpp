/*
 * Checks that the registered play hooks connect two animation controllers: when one enters its
 * arrival state, a trigger is set on the other. The hooks are registered before either graph is
 * loaded, because load() is handed the same hook registry.
 */
#include <gtest/gtest.h>

#include "content/scenes/PlaceholderGraph.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "game/play/PlayHooks.h"

namespace {

// Entering the buddha's arrival state cues the second buddha node.
TEST(BuddhaCueHook, EnteringTheArrivalCuesTheSecondBuddha) {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  registerPlayHooks(engine::AnimationSystem::of(world).hooks());
  const PlaceholderGraph arriving{"hotoke", {"game_hotoke_wait", "game_hotoke_in"}, {}, {}, {}, {{"game_hotoke_in", "game_hotoke_in"}}};
  const PlaceholderGraph second{"hotoke_in2", {"game_hotoke_in2_wait"}, {}, {"hotoke_in2_go"}};
  auto& buddha = world.createNode("game_hotoke", nullptr, &scene)
                     .addComponent<engine::AnimationController>(arriving.load(engine::AnimationSystem::of(world).hooks()));
  auto& cue = world.createNode("game_hotoke_in2", nullptr, &scene)
                  .addComponent<engine::AnimationController>(second.load(engine::AnimationSystem::of(world).hooks()));
  // A frame without the arrival comes first, to show that the trigger is not already set by
  // loading or starting the graphs. Only the frame after play() may set it.
  world.frame(1.0f / 60);
  EXPECT_FALSE(cue.isTriggerSet("hotoke_in2_go"));
  buddha.play("game_hotoke_in");
  world.frame(1.0f / 60);
  EXPECT_TRUE(cue.isTriggerSet("hotoke_in2_go"));
}

}  // namespace
