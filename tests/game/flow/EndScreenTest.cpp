#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/flow/UIEndScreen.h"
#include "game/flow/UISceneLoadAndResetManager.h"

namespace {

using flow_test::FlowWorld;

// After its wait the end screen asks for the unlock screen of the finish count (the finished
// sessions, the current one counted once it has left play), or reloads once the list is
// used up; before the wait it asks nothing.
TEST(EndScreen, AfterItsWaitItPicksTheScreenOfTheFinishCountOrReloads) {
  struct Case {
    std::int32_t finishedBefore;
    GameScene scene;
    int expectedEntry;  // -1: the game reloads
  };
  const Case cases[] = {{0, GameScene::Game, 0},
                        {0, GameScene::Finished, 1},
                        {1, GameScene::Finished, 2},
                        {2, GameScene::Finished, -1},
                        {5, GameScene::EndUnlock, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.finishedBefore << " finished before");
    FlowWorld w;
    Progress::numOfFinish(c.finishedBefore);
    GameSession::gameScene(c.scene);
    w.addManager();
    auto& reset = w.managerNode->addComponent<UISceneLoadAndResetManager>();
    engine::Node& restarting = w.addScreen("Restarting");
    reset.restartingState = &restarting;
    engine::Node& end = w.addScreen("End");
    auto& screen = end.addComponent<UIEndScreen>();
    std::vector<engine::Node*> unlocks;
    for (int i = 0; i < 3; ++i) {
      unlocks.push_back(&w.addScreen("Unlock" + std::to_string(i)));
      screen.targetStates.push_back(unlocks.back());
    }
    w.open();
    w.frames(1);
    w.show(end, 100);  // 1.7 s: still waiting
    EXPECT_EQ(w.current(), &end);
    w.frames(25);
    engine::Node* expected = c.expectedEntry < 0 ? &restarting : unlocks[static_cast<std::size_t>(c.expectedEntry)];
    EXPECT_EQ(w.current(), expected);
  }
}

}  // namespace
