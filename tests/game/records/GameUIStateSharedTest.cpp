/*
 * Checks that the flags component publishes itself in a static pointer while its node is still
 * inactive, starts with only the pause flag set, and clears the pointer once its node is destroyed
 * and a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/records/GameUIStateShared.h"

TEST(GameUIStateShared, FlagsStartPausedAndTheInstanceFollowsTheComponent) {
  engine::World world;
  auto& scene = world.scenes().createScene("Startup");
  auto& node = world.createNode("flags", nullptr, &scene);
  node.setActive(false);  // found even before its node is first active
  auto& flags = node.addComponent<GameUIStateShared>();
  ASSERT_EQ(GameUIStateShared::instance, &flags);
  EXPECT_TRUE(flags.isPaused);
  EXPECT_FALSE(flags.blockMenu || flags.isVideoPlaying || flags.showEndScreen || flags.restartRequested ||
               flags.showHighScoreText);
  world.destroy(node);
  world.frame(1 / 60.f);
  EXPECT_EQ(GameUIStateShared::instance, nullptr);
}
