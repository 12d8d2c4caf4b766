/*
 * Runs the score, time, hint and version texts, the start button and the outro skip against a
 * small world, comparing what they show or do with known values. Tests write the static records in
 * GameSession and Progress, run a frame and read the component's output. The key-driven tests add
 * an InputManager and hold Space over several frames, since both components depend on how the key
 * changes or how long it stays down.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/UIStateManager.h"
#include "game/localization/LocalizedText.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/records/RecordWorld.h"
#include "game/ui/IsActive.h"
#include "game/ui/PackagedTextResources.h"
#include "game/ui/UIGameScoreOffset.h"
#include "game/ui/UIHighscoreGroup.h"
#include "game/ui/UIHoldToSkipOutro.h"
#include "game/ui/UIPressForStartGame.h"
#include "game/ui/UIStartScreenInputInfo.h"
#include "game/ui/UIText_CurrentScore.h"
#include "game/ui/UIText_Progress.h"
#include "game/ui/UIVersionString.h"

namespace {

// Adds the shared UI flags to the record world, because tests reach them through
// GameUIStateShared::instance.
struct UiWorld : testing_records::RecordWorld {
  UiWorld() {
    addAll();
    world.createNode("Flags", nullptr, &scene).addComponent<GameUIStateShared>();
  }
  engine::Node& node(const char* name, engine::Node* parent = nullptr) {
    engine::Node& n = world.createNode(name, parent, &scene);
    n.addComponent<engine::ui::Text>();
    return n;
  }
  void frame(float dt = 1.0f / 60) { world.frame(dt); }
};

TEST(UIGameScoreOffsetTest, ShiftsByAWholeDigitForOneDigitAndHalfForTwo) {
  UiWorld w;
  engine::Node& count = w.node("Count");
  count.addComponent<UIGameScoreOffset>();
  // Only the number of digits counts: 0 to 9 shift by 84.8, 10 to 99 by half of that, and anything
  // from 100 on stays in place. The cases sit on both sides of each change.
  const struct {
    std::int64_t count;
    float x;
  } cases[] = {{0, -84.8f}, {9, -84.8f}, {10, -42.4f}, {99, -42.4f}, {100, 0}, {12345, 0}};
  for (const auto& c : cases) {
    GameSession::currentScore(c.count);
    w.frame();
    EXPECT_FLOAT_EQ(count.localPosition.x, c.x) << c.count;
  }
}

TEST(TimeStringTest, MinutesSecondsAndMillisecondsWithHoursOnlyFromOneHour) {
  // Hours appear from 3600 s on and are not padded, while minutes and seconds keep two digits: 62
  // * 60 + 3.25 is 3723.25 s and gives "1:02:03.250". The fractions used are exact in a float, so
  // the milliseconds can be compared as text.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0, "00:00.000"}, {83.5f, "01:23.500"}, {3599.5f, "59:59.500"}, {3600, "1:00:00.000"},
               {62 * 60 + 3.25f, "1:02:03.250"}, {36000 + 61, "10:01:01.000"}};
  for (const auto& c : cases) {
    char buffer[32];
    EXPECT_EQ(UIText_Progress::TimeString(c.seconds, buffer), c.text) << c.seconds;
  }
}

TEST(UIText_ProgressTest, ShowsTotalsWithTheRunningSessionAndTheBests) {
  UiWorld w;
  Progress::totalScore(1000);
  Progress::bestSessionScore(250);
  Progress::totalTime(3500);
  Progress::bestSessionTime(83.5f);
  GameSession::currentScore(34);
  GameSession::currentTime(100);
  // Totals add the running session: 1000 + 34 gives 1034, and 3500 + 100 s gives exactly one hour.
  // The bests leave it out: the session's 100 s is already longer than the best of 83.5 s, yet
  // 83.5 s is shown.
  const struct {
    UIText_Progress::Property property;
    const char* text;
  } cases[] = {{UIText_Progress::Property::TotalScore, "1034"},
               {UIText_Progress::Property::BestSessionScore, "250"},
               {UIText_Progress::Property::TotalTime, "1:00:00.000"},
               {UIText_Progress::Property::BestSessionTime, "01:23.500"}};
  for (const auto& c : cases) {
    engine::Node& n = w.node("Progress");
    n.addComponent<UIText_Progress>().property = c.property;
    w.frame();
    EXPECT_EQ(n.getComponent<engine::ui::Text>()->text(), c.text);
  }
}

TEST(UIText_ProgressTest, APropertyOutsideTheListFailsTheFrameStepAndLeavesTheText) {
  UiWorld w;
  engine::Node& n = w.node("Progress");
  n.addComponent<UIText_Progress>().property = static_cast<UIText_Progress::Property>(7);
  n.getComponent<engine::ui::Text>()->setText("before");
  // The failure must not escape from the frame into the test. It shows up as a log line instead,
  // and the text keeps its earlier value.
  w.frame();
  EXPECT_EQ(n.getComponent<engine::ui::Text>()->text(), "before");
  bool reported = false;
  for (const auto& line : w.log.lines) reported = reported || line.text.find("is no Property") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(UIText_CurrentScoreTest, ShowsTheCountFromItsFirstFrame) {
  UiWorld w;
  GameSession::currentScore(42);
  engine::Node& n = w.node("Count");
  n.addComponent<UIText_CurrentScore>();
  // Checked before any frame has run: adding the component is enough to fill the text, so no empty
  // count is ever drawn.
  EXPECT_EQ(n.getComponent<engine::ui::Text>()->text(), "42");
  GameSession::currentScore(43);
  w.frame();
  EXPECT_EQ(n.getComponent<engine::ui::Text>()->text(), "43");
}

TEST(UIHighscoreGroupTest, TheMarkerShowsFromTheFifthFinishWhileTheCountBeatsTheBest) {
  // All three conditions must hold: the flag is set, there are at least 5 finishes, and the count
  // is strictly above the best. Four finishes fail even with 5000 against 100, and a tie at 100
  // fails too.
  const struct {
    bool showHighScoreText;
    std::int32_t finishes;
    std::int64_t best, count;
    bool shown;
  } cases[] = {{true, 5, 100, 101, true},  {true, 4, 100, 5000, false}, {true, 5, 100, 100, false},
               {false, 9, 100, 101, false}, {true, 12, 0, 1, true}};
  for (const auto& c : cases) {
    UiWorld w;
    GameUIStateShared::instance->showHighScoreText = c.showHighScoreText;
    Progress::numOfFinish(c.finishes);
    Progress::bestSessionScore(c.best);
    GameSession::currentScore(c.count);
    engine::Node& n = w.node("NewBest");
    auto& active = n.addComponent<IsActive>();
    n.addComponent<UIHighscoreGroup>();
    w.frame();
    EXPECT_EQ(active.Value, c.shown) << c.finishes << " " << c.best << " " << c.count;
  }
}

TEST(UIStartScreenInputInfoTest, TheHintKeyFollowsTheInputModeAndIsSetOnlyWhenItChanges) {
  UiWorld w;
  auto& platform = w.world.createNode("GamePlatform", nullptr, &w.scene).addComponent<GamePlatform>();
  platform.platform = engine::RuntimePlatform::LinuxPlayer;
  w.world.createNode("InputManager", nullptr, &w.scene).addComponent<InputManager>();
  engine::Node& hint = w.node("Hint");
  auto& text = hint.addComponent<LocalizedText>();
  hint.addComponent<UIStartScreenInputInfo>();
  w.frame();
  EXPECT_EQ(text.key, "title_input_keyboard");
  // A marker that the component would overwrite if it wrote the key every frame. With the input
  // mode unchanged, it has to survive the next frame.
  text.key = "changed elsewhere";
  w.frame();
  EXPECT_EQ(text.key, "changed elsewhere");
  platform.platform = engine::RuntimePlatform::Android;
  // Two frames let the new platform reach the hint by way of the input mode.
  w.frame();
  w.frame();
  EXPECT_EQ(text.key, "title_input_touch");
}

TEST(UIVersionStringTest, NamesTheVersionAndAtMostTenCharactersOfTheRevision) {
  UiWorld w;
  engine::Node& n = w.world.createNode("Version", nullptr, &w.scene);
  // Activated only once both the text and the version component are there; the text is checked
  // right after activation, without a frame.
  n.setActive(false);
  n.addComponent<engine::ui::Text>();
  n.addComponent<UIVersionString>();
  n.setActive(true);
  // `value()` throws when the resource is absent, which fails the test. A revision shorter than
  // ten characters is taken whole, since `substr` stops at the end.
  const std::string revision(PackagedTextResources::Load("commit").value().substr(0, 10));
  EXPECT_FALSE(revision.empty());
  EXPECT_EQ(n.getComponent<engine::ui::Text>()->text(),
            std::string(PackagedTextResources::applicationVersion()) + " / " + revision);
  EXPECT_FALSE(PackagedTextResources::Load("nothing").has_value());
}

struct ButtonWorld : UiWorld {
  ButtonWorld() {
    // No GamePlatform: the running desktop platform plays with the keyboard.
    world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
  }
  // The key keeps this state over later frames until it is set again.
  void hold(bool down) { world.input().setKey(engine::KeyCode::Space, down); }
};

TEST(UIPressForStartGameTest, ReleasingTheButtonOpensTheTargetScreen) {
  ButtonWorld w;
  engine::Node& screens = w.world.createNode("Screens", nullptr, &w.scene);
  auto& manager = screens.addComponent<UIStateManager>();
  engine::Node& title = w.world.createNode("Title", &screens, &w.scene);
  engine::Node& game = w.world.createNode("InGame", &screens, &w.scene);
  game.setActive(false);
  title.addComponent<UIPressForStartGame>().targetState = &game;
  w.frame();
  w.hold(true);
  w.frame();
  // Pressing alone must not open the screen; only the release that follows does.
  EXPECT_FALSE(game.activeSelf());
  w.hold(false);
  w.frame();
  // The second frame gives the state manager time to make the requested screen its current one.
  w.frame();
  EXPECT_EQ(manager.currentState.get(), &game);
}

// A film with 2000 frames and an empty draw function, so that tests can place it at any frame
// without real video. The skip component watches the node that carries the player.
class UIHoldToSkipOutroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Node& video = w.world.createNode("EndVideo", nullptr, &w.scene);
    film = &video.addComponent<engine::VideoPlayer>();
    auto f = std::make_shared<engine::Film>();
    f->frameCount = 2000;
    f->draw = [](std::int64_t, engine::FrameTarget&) {};
    film->film = f;
    skip = &w.world.createNode("Skip", nullptr, &w.scene).addComponent<UIHoldToSkipOutro>();
    skip->videoObject = &video;
  }
  // Runs steps of 0.1 s, rounding the count so that 1.9 s gives 19 frames. The key is left down
  // afterwards, so calls in a row add up to one longer hold.
  void holdFor(float seconds) {
    w.hold(true);
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) w.frame(0.1f);
  }
  ButtonWorld w;
  engine::VideoPlayer* film = nullptr;
  UIHoldToSkipOutro* skip = nullptr;
};

TEST_F(UIHoldToSkipOutroTest, HoldingTwoSecondsInTheSkippablePartJumpsToItsEnd) {
  film->setFrame(500);
  holdFor(1.9f);
  EXPECT_EQ(film->frame(), 500);
  // Progress runs from 0 to 1 over two seconds. The tolerance of 0.06 allows for about one 0.1 s
  // step, which is worth 0.05.
  EXPECT_NEAR(skip->holdProgress, 0.9f, 0.06f);
  // This continues the same hold to 2.1 s in total, just past the two seconds needed, and the film
  // jumps from 500 to 1013.
  holdFor(0.2f);
  EXPECT_EQ(film->frame(), 1013);
}

TEST_F(UIHoldToSkipOutroTest, ReleasingForOneFrameStartsOverAndHoldingBeforeFrame160DoesNothing) {
  film->setFrame(500);
  holdFor(1.5f);
  w.hold(false);
  w.frame(0.1f);
  EXPECT_EQ(skip->holdProgress, 0);
  // The two holds make 3 s together, so the film would jump if the released frame between them had
  // not reset the progress.
  holdFor(1.5f);
  EXPECT_EQ(film->frame(), 500);

  // The last frame before the skippable part. Three seconds would be long enough to skip, so only
  // the film's position can be what prevents it.
  film->setFrame(159);
  holdFor(3);
  EXPECT_EQ(skip->holdProgress, 0);
  EXPECT_EQ(film->frame(), 159);
}

}  // namespace
