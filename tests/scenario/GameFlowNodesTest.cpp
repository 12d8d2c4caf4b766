/*
 * Runs the game for two simulated seconds in the headless host, inside the test's own process, and
 * looks at its live objects. The setup lambda builds the game and then registers a quit hook,
 * which copies what it finds into locals of the test. The expectations read those locals once the
 * run has returned.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/Game.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/host/headless/ScratchFolderTest.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameSceneSwitcher.h"
#include "game/flow/GameScenes.h"
#include "game/play/MeltCount.h"

// The game-scene flow nodes as Main_Scene holds them, seen from a quit hook of a real run.
using GameFlowNodesTest = headless_test::ScratchFolderTest;

TEST_F(GameFlowNodesTest, MainSceneShowsItsPlayPartAndKnowsTheMeltCounter) {
  std::string shown, melt;
  bool live = false;
  auto setup = [&](engine::World& world) {
    setupGame(world);
    world.addQuitHook([&] {
      // Every pointer is tested before use, so a missing node leaves its local at the initial
      // value and fails an expectation below instead of crashing the run.
      auto* switcher = world.findFirstObjectOfType<GameSceneSwitcher>();
      if (switcher && switcher->currentScene) shown = switcher->currentScene->name();
      auto* end = world.findFirstObjectOfType<EndVideo>();
      if (end && end->meltCount && end->meltCount->getComponent<MeltCount>()) melt = end->meltCount->name();
      live = GameScenes::instance && GameScenes::instance->node().scene()->name() == "Main_Scene";
    });
  };
  std::ostringstream errors;
  ASSERT_EQ(engine::HeadlessHost(setup, errors).run({"--data-dir", path("data"), "--seconds", "2"}), 0) << errors.str();
  EXPECT_EQ(shown, "PlayScene");
  EXPECT_EQ(melt, "game_melt");
  EXPECT_TRUE(live);
}
