/*
 * Drives the screen manager and the components around it one frame at a time, and checks which
 * screen shows, whether the game is paused and how fast time runs. Screen tests build their nodes
 * first, call open(), then request a target and run frames, because the manager turns a request
 * into a screen change while a frame runs. The components meet in shared state: the pause, menu
 * and end-screen flags of the world, and the session and progress records behind static accessors.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "engine/core/Application.h"
#include "game/flow/BlockMenuWhileActive.h"
#include "game/flow/GameSessionTimer.h"
#include "game/flow/TimeScaleManager.h"
#include "game/flow/UIBackToGameTargetState.h"
#include "game/flow/UIChangeStateIfGameFinished.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/flow/UIChangeStateWithDelay.h"
#include "game/flow/UIIngameScreenTag.h"
#include "game/flow/UIKeepTrackOfLastIngameScreen.h"
#include "game/flow/UIQuitGameOnClick.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIUnpauseGameOnEnable.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/records/UIButtonState.h"

using flow_test::FlowWorld;

namespace {

// Writes what happens to its node, to show the order of a screen change.
class Witness : public engine::Component {
  CP_COMPONENT(Witness)
 public:
  explicit Witness(std::vector<std::string>* events) : events_(events) {}
  void onEnable() override { events_->push_back("enable " + node().name()); }
  void onDisable() override { events_->push_back("disable " + node().name()); }

 private:
  std::vector<std::string>* events_;
};

}  // namespace

TEST(ScreenStateTest, ScreensStartHiddenAndTheManagerShowsOneAtATime) {
  FlowWorld w;
  w.addManager();
  std::vector<std::string> events;
  engine::Node& a = w.addScreen("A", true);
  engine::Node& b = w.addScreen("B", true);
  a.addComponent<Witness>(&events);
  b.addComponent<Witness>(&events);
  w.open();
  // Drops whatever the set-up and open() recorded, so that the list below holds only the changes
  // made by show().
  events.clear();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  w.frames(1);
  EXPECT_EQ(w.current(), nullptr) << "no screen before the first target";

  w.show(a);
  // B replaces A without a null target in between. The list must then hold one disable for A and
  // none for B.
  w.show(b);
  EXPECT_EQ(w.current(), &b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // The old screen hears it is left before the new one is shown.
  EXPECT_EQ(events, (std::vector<std::string>{"enable A", "disable A", "enable B"}));

  events.clear();
  w.show(b);
  EXPECT_TRUE(events.empty()) << "asking for the current screen changes nothing";

  // A null target is a valid request: it hides the current screen and shows no other.
  w.manager->targetState = nullptr;
  w.frames(1);
  EXPECT_EQ(w.current(), nullptr);
  EXPECT_FALSE(b.activeSelf());
}

TEST(ScreenStateTest, EveryScreenChangeIsTraced) {
  FlowWorld w;
  w.addManager("Canvas");
  engine::Node& title = w.addScreen("Title");
  w.open();
  std::string path = ::testing::TempDir() + "screen_trace.jsonl";
  // The trace opens after open(), so it records the changes from here on. Without the file the
  // rest proves nothing, hence ASSERT.
  ASSERT_TRUE(w.world.trace().open(path));
  w.show(title);
  w.manager->targetState = nullptr;
  w.frames(2);
  // Closed before reading, so that the file is complete when its text is searched.
  w.world.trace().close();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Only a fragment of the line is searched for, which leaves the other fields of a trace line
  // free to change.
  EXPECT_NE(text.str().find(R"("ev":"screen","manager":"Canvas","screen":"Title")"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find(R"("ev":"screen","manager":"Canvas","screen":"")"), std::string::npos) << text.str();
  std::remove(path.c_str());
}

// The pause follows the play screens, and the time scale follows the pause in the same frame.
TEST(ScreenStateTest, PauseFollowsPlayScreensAndTheTimeScaleFollowsInTheSameFrame) {
  FlowWorld w;
  w.addNodeWith<TimeScaleManager>("Time");
  w.addManager();
  engine::Node& ingame = w.addScreen("Ingame");
  engine::Node& ingame2 = w.addScreen("Ingame2");
  engine::Node& pause = w.addScreen("Pause");
  // Only the two play screens lift the pause. The pause screen has no such component, so showing
  // it must bring the pause back.
  ingame.addComponent<UIUnpauseGameOnEnable>();
  ingame2.addComponent<UIUnpauseGameOnEnable>();
  w.open();

  w.frames(1);
  EXPECT_TRUE(w.flags->isPaused) << "no play screen yet";
  w.show(ingame);
  EXPECT_FALSE(w.flags->isPaused);
  EXPECT_EQ(w.world.time().timeScale, 1.0f);

  w.show(pause);
  EXPECT_TRUE(w.flags->isPaused);
  EXPECT_EQ(w.world.time().timeScale, 0.0f);
  // The scale set during one frame shows in the delta time of the next, so one more frame is
  // needed to see time stand still.
  w.frames(1);
  EXPECT_EQ(w.world.time().deltaTime, 0.0f) << "the frame after opening the menu already stands still";

  w.show(ingame);
  // The old screen is disabled before the new one is enabled, so the enable of Ingame2 has the
  // last word on the pause. With the order turned round, the game could stay paused on a play
  // screen.
  w.show(ingame2);
  EXPECT_FALSE(w.flags->isPaused) << "from one play screen to another the pause ends lifted";
  EXPECT_EQ(w.world.time().timeScale, 1.0f);
}

// Follows the whole way back: the tag marks a screen as in-game, the tracker on the manager's node
// remembers it, the back component copies it into the target of the click, and the click hands it
// to the manager.
TEST(ScreenStateTest, BackToGameReturnsToTheLastInGameScreen) {
  FlowWorld w;
  w.addManager();
  auto& tracker = w.managerNode->addComponent<UIKeepTrackOfLastIngameScreen>();
  engine::Node& ingameA = w.addScreen("IngameA");
  engine::Node& ingameB = w.addScreen("IngameB");
  engine::Node& pause = w.addScreen("Pause");
  for (engine::Node* s : {&ingameA, &ingameB}) {
    s->addComponent<UIIngameScreenTag>();
    s->addComponent<UIUnpauseGameOnEnable>();
  }
  // A child of the pause screen, so the button is active only while that screen is shown.
  engine::Node& back = w.world.createNode("Back", &pause);
  UIButtonState::require(back);
  // The Escape key does the clicking here, so no pointer input is needed.
  back.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  auto& click = back.addComponent<UIChangeStateOnClick>();
  back.addComponent<UIBackToGameTargetState>();
  tracker.lastIngameScreen = &ingameA;
  w.open();

  struct Step {
    engine::Node* shownBefore;
    // The tracker starts with IngameA, so the first step uses IngameB: it passes only if the
    // tracker really follows the shown screen. The second step checks that it can go back again.
    engine::Node* expected;
  } steps[] = {{&ingameB, &ingameB}, {&ingameA, &ingameA}};
  for (const Step& s : steps) {
    w.show(*s.shownBefore);
    w.show(pause);
    EXPECT_EQ(tracker.lastIngameScreen.get(), s.expected) << "the pause menu is no in-game screen";
    EXPECT_EQ(click.targetState.get(), s.expected);
    w.world.input().setKey(engine::KeyCode::Escape, true);
    // Two frames let the press pass through the click and the new target to the shown screen.
    w.frames(2);
    // Released again, so that the next step begins with a new press and not with a held key.
    w.world.input().setKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(w.current(), s.expected);
    EXPECT_FALSE(w.flags->isPaused);
  }
}

// No frame is run here: the flag must follow setActive() at once. The number of active blockers
// goes 2, 1, 2, 1, 0, and only the last step may clear the flag.
TEST(ScreenStateTest, MenuStaysBlockedUntilEveryBlockerIsGone) {
  FlowWorld w;
  engine::Node& one = w.world.createNode("Dialog1", nullptr, &w.scene);
  engine::Node& two = w.world.createNode("Dialog2", nullptr, &w.scene);
  one.addComponent<BlockMenuWhileActive>();
  two.addComponent<BlockMenuWhileActive>();
  EXPECT_TRUE(w.flags->blockMenu);
  one.setActive(false);
  EXPECT_TRUE(w.flags->blockMenu);
  one.setActive(true);
  two.setActive(false);
  EXPECT_TRUE(w.flags->blockMenu);
  one.setActive(false);
  EXPECT_FALSE(w.flags->blockMenu);
  // The list is static and outlives this world, so an entry left behind would carry over into
  // later tests of the same process.
  EXPECT_TRUE(BlockMenuWhileActive::blockers.empty());
}

TEST(ScreenStateTest, ChangeWithDelayCountsRealTimeAlsoWhilePaused) {
  FlowWorld w;
  w.addNodeWith<TimeScaleManager>("Time");
  w.addManager();
  engine::Node& splash = w.addScreen("Splash");
  engine::Node& next = w.addScreen("Next");
  auto& delay = splash.addComponent<UIChangeStateWithDelay>();
  delay.targetState = &next;
  w.open();
  const float dt = 0.125f;  // exact in binary: 4 frames make exactly the default 0.5 s
  w.manager->targetState = &splash;
  w.frames(1, dt);  // shown, counting from the next frame
  // The splash screen does not lift the pause, so scaled time stands still from here. A count
  // based on it would never get past zero.
  ASSERT_TRUE(w.flags->isPaused);
  w.frames(4, dt);
  EXPECT_FLOAT_EQ(delay.time, 0.5f);
  EXPECT_EQ(w.manager->targetState.get(), &splash) << "0.5 s is not more than the delay";
  // The fifth counted frame brings 0.625 s, the first value above the 0.5 s delay.
  w.frames(1, dt);
  EXPECT_EQ(w.manager->targetState.get(), &next);
  // The scale is still zero at the end, so the delay did run out during the pause.
  EXPECT_EQ(w.world.time().timeScale, 0.0f);
}

// The in-game screen's end switch: the unlock screen of this finish, or a reload.
TEST(ScreenStateTest, EndScreenShowsTheUnlockScreenOfTheFinishOrReloads) {
  // In EndUnlock the expected entry is numOfFinish + 1 (0 gives 1, 2 gives 3); in the Game row it
  // is numOfFinish itself (1 gives 1). An entry past the end of the list means a reload, as with
  // entry 3 of 3 or entry 0 of an empty list.
  struct Case {
    std::int32_t numOfFinish;
    GameScene scene;
    int entries;
    int expectedEntry;  // -1: the game reloads
  } cases[] = {
      {0, GameScene::EndUnlock, 3, 1}, {2, GameScene::EndUnlock, 4, 3}, {2, GameScene::EndUnlock, 3, -1},
      {1, GameScene::Game, 3, 1},      {0, GameScene::EndVideo, 0, -1},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps the flags and targets of one case out of the next.
    FlowWorld w;
    Progress::numOfFinish(c.numOfFinish);
    GameSession::gameScene(c.scene);
    w.addManager();
    auto& reset = w.managerNode->addComponent<UISceneLoadAndResetManager>();
    engine::Node& restarting = w.addScreen("Restarting");
    // A reload asks for this screen, which is how the test tells it from an unlock screen.
    reset.restartingState = &restarting;
    engine::Node& ingame = w.addScreen("Ingame");
    auto& finished = ingame.addComponent<UIChangeStateIfGameFinished>();
    std::vector<engine::Node*> unlocks;
    for (int i = 0; i < c.entries; ++i) {
      unlocks.push_back(&w.addScreen("Unlock" + std::to_string(i)));
      finished.targetStates.push_back(unlocks.back());
    }
    w.open();
    w.frames(1);  // the reset manager's start asks for the (absent) loading screen
    w.show(ingame);
    w.flags->showEndScreen = true;
    w.frames(1);
    EXPECT_FALSE(w.flags->showEndScreen) << "consumed once";
    engine::Node* expected = c.expectedEntry < 0 ? &restarting : unlocks[static_cast<std::size_t>(c.expectedEntry)];
    // Compares the requested target and not current(), since the choice is under test here and not
    // the screen change.
    EXPECT_EQ(w.manager->targetState.get(), expected) << c.numOfFinish << " " << c.entries;
    if (c.expectedEntry >= 0) {
      EXPECT_FALSE(reset.skipStartScreen);
    }
    // Without a new request nothing more happens.
    w.manager->targetState = &ingame;
    // The in-game screen is active again with the flag cleared. If the request were not used up,
    // the target would move away during these frames.
    w.frames(2);
    EXPECT_EQ(w.current(), &ingame);
  }
}

TEST(ScreenStateTest, PlayTimeGrowsOnlyUnpausedDuringPlay) {
  struct Case {
    bool paused;
    GameScene scene;
    bool grows;
  } cases[] = {
      {false, GameScene::Game, true},
      {true, GameScene::Game, false},
      {false, GameScene::EndVideo, false},
      {false, GameScene::Finished, false},
  };
  for (const Case& c : cases) {
    FlowWorld w;
    w.addNodeWith<GameSessionTimer>("Timer");
    GameSession::gameScene(c.scene);
    GameSession::instance->hasChanged = false;
    w.flags->isPaused = c.paused;
    // 30 frames of 0.125 s make 3.75 s, and each partial sum is exact in binary.
    w.frames(30, 0.125f);
    EXPECT_FLOAT_EQ(GameSession::currentTime(), c.grows ? 3.75f : 0.0f) << int(c.scene) << c.paused;
  }
  // A frame that adds nothing leaves the record unmarked, so it is not written again.
  FlowWorld w;
  w.addNodeWith<GameSessionTimer>("Timer");
  w.flags->isPaused = false;
  // Not paused, but with scale zero: the timer runs and has a step of 0 s to add, which must not
  // count as a change.
  w.world.time().timeScale = 0;
  // Cleared after the set-up, so that a mark found below can only come from the frames.
  GameSession::instance->hasChanged = false;
  w.frames(3);
  EXPECT_FALSE(GameSession::instance->hasChanged);
}

TEST(ScreenStateTest, QuitButtonAsksTheApplicationToQuitOnItsClickOnly) {
  FlowWorld w;
  auto& application = w.world.addService<engine::Application>();
  engine::Node& quit = w.world.createNode("Quit", nullptr, &w.scene);
  UIButtonState::require(quit);
  quit.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Return;
  quit.addComponent<UIQuitGameOnClick>();
  // Frames without a key press show that the button's mere presence does not ask to quit.
  w.frames(3);
  EXPECT_FALSE(application.quitRequested());
  w.world.input().setKey(engine::KeyCode::Return, true);
  // A single frame must be enough to get from the key press through the click to the request.
  w.frames(1);
  EXPECT_TRUE(application.quitRequested());
}
