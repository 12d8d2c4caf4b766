#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "StartupWorld.h"
#include "game/flow/SetGameSceneOnEnable.h"
#include "game/flow/UIEndScreen.h"
#include "game/records/GameSession.h"
#include "game/records/GameSessionData.h"
#include "game/records/Progress.h"
#include "game/records/ProgressData.h"

using flow_test::StartupWorld;

namespace {

std::string name(const engine::Node* n) { return n ? n->name() : "none"; }

// The start-up layer with a new session up, and an end screen that marks the session
// finished and moves on through the start-up world's unlock screens.
struct EndWorld : StartupWorld {
  explicit EndWorld(std::int32_t finishesBefore) {
    ProgressData progress;
    progress.numOfFinish = finishesBefore;
    keep("Progress", progress);
    GameSessionData session;
    session.currentScore = 900;
    session.gameScene = GameScene::EndUnlock;
    keep("GameSession", session);
    open();
    untilFirstScreen();
    end = &addScreen("End");
    end->addComponent<SetGameSceneOnEnable>().scene = GameScene::Finished;
    screen = &end->addComponent<UIEndScreen>();
    for (engine::Node* unlock : unlocks) screen->targetStates.push_back(unlock);
    manager->targetState = end;
    frames(1);
  }
  engine::Node* end = nullptr;
  UIEndScreen* screen = nullptr;
};

}  // namespace

// After its wait the end screen shows the screen of this finish (the running session
// counted), or reloads when its list has none; showing it marks the session finished.
TEST(EndScreenTest, AfterItsWaitItMovesOnByTheFinishCount) {
  struct Case {
    std::int32_t finishesBefore;
    const char* next;
  };
  const Case cases[] = {{0, "Unlock1"}, {1, "Unlock2"}, {2, "Restarting"}, {5, "Restarting"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finishesBefore);
    EndWorld w(c.finishesBefore);
    ASSERT_EQ(name(w.current()), "End");
    EXPECT_EQ(GameSession::gameScene(), GameScene::Finished);
    w.frames(110);  // 1.83 s of the 2 s wait
    EXPECT_EQ(name(w.current()), "End");
    w.frames(15);
    EXPECT_EQ(name(w.current()), c.next);
  }
}

// The session is over and the game paused: the wait runs in real time all the same.
TEST(EndScreenTest, TheWaitRunsWhileTheGameIsPaused) {
  EndWorld w(5);
  w.world.time().timeScale = 0;
  w.frames(125);
  EXPECT_EQ(name(w.current()), "Restarting");
}
