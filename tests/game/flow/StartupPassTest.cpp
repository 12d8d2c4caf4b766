/*
 * Plays the start of the application from stored records up to the first real screen, and checks
 * both the screen and what became of the records. Tests that need stored records call keep()
 * before open(), because open() loads them; after that they run frames until neither the loading
 * nor the restarting screen shows. A finished or restarted session is folded into the progress
 * record on the way, reported as one analytics event and replaced by a new session.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "StartupWorld.h"
#include "game/services/ServicesWorld.h"
#include "game/flow/StoredGameScene.h"
#include "game/flow/UIRestartGameButton.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/records/UIButtonState.h"
#include "game/records/CountArithmetic.h"
#include "game/records/GameSessionData.h"
#include "game/records/ProgressData.h"
#include "game/records/SettingsData.h"

using flow_test::StartupWorld;

namespace {

// The defaults describe a new session, so a table row names only what differs. The rows fill the
// fields by position, so their order matters.
struct Stored {
  GameScene scene = GameScene::Game;
  std::int64_t score = 0;
  bool exhibition = false;
  std::int32_t numOfFinish = 0;
};

// Stores the three records under the keys they are loaded from. Must be called before open();
// later calls would miss the load.
void keepRecords(StartupWorld& w, const Stored& s) {
  GameSessionData session;
  session.gameScene = s.scene;
  session.currentScore = s.score;
  session.currentTime = 42;
  // This one visitor serves as a mark: it is still there if the session was kept, and gone if the
  // roster was drawn anew.
  session.characters = {CharacterType::Mouse};
  w.keep("GameSession", session);
  ProgressData progress;
  progress.numOfFinish = s.numOfFinish;
  w.keep("Progress", progress);
  SettingsData settings;
  settings.exhibitionMode = s.exhibition;
  w.keep("Settings", settings);
}

// Turns a missing screen into a printable word, so a failed comparison reads well and a null node
// is not followed.
std::string name(const engine::Node* n) { return n ? n->name() : "none"; }

}  // namespace

// Application start at every stored GameScene: which screen follows the loading screen,
// and what the pass did to the records on the way.
TEST(StartupPassTest, FirstScreenFollowsTheStoredSession) {
  // With scene Game the score decides: 0 leads to the title, 37 back into play. Exhibition mode
  // drops the session and clears the finishes, 2 to 0. In the unlock part, 1 finish picks entry 2,
  // the last of the three unlock screens; 2 finishes pick entry 3, which does not exist, so the
  // session is folded and the count becomes 3. An unknown scene number ends up on the same screen
  // as Game.
  struct Case {
    const char* what;
    Stored stored;
    const char* screen;
    std::int32_t numOfFinish;  // after the pass
    bool sessionReset;
  } cases[] = {
      {"new session", {GameScene::Game, 0}, "Title", 0, false},
      {"session in progress", {GameScene::Game, 37}, "Ingame", 0, false},
      {"in progress, exhibition", {GameScene::Game, 37, true, 2}, "Title", 0, true},
      {"end film", {GameScene::EndVideo, 150, false, 1}, "Ingame", 1, false},
      {"score part", {GameScene::EndScore, 150}, "Ingame", 0, false},
      {"unlock part", {GameScene::EndUnlock, 150, false, 1}, "Unlock2", 1, false},
      // The stored session skipped the title at start; the new one after the fold does too.
      {"unlock part without a screen", {GameScene::EndUnlock, 150, false, 2}, "Ingame", 3, true},
      {"finished", {GameScene::Finished, 150, false, 1}, "Title", 2, true},
      {"damaged scene number", {static_cast<GameScene>(7), 37}, "Ingame", 0, false},
      {"damaged, no count", {static_cast<GameScene>(-1), 0}, "Title", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartupWorld w;
    keepRecords(w, c.stored);
    w.open();
    w.frames(1);
    EXPECT_EQ(name(w.current()), "Loading");
    EXPECT_TRUE(w.flags->isPaused);
    // A timeout returns -1 and fails here too, so this catches a screen that comes too early as
    // well as one that never comes.
    EXPECT_GE(w.untilFirstScreen(), 60) << "the loading bar takes at least a second";
    EXPECT_EQ(name(w.current()), c.screen);
    EXPECT_EQ(Progress::numOfFinish(), c.numOfFinish);
    EXPECT_EQ(GameSession::currentScore(), c.sessionReset ? 0 : c.stored.score);
    // Matters for the two damaged rows: the unknown number must be replaced, not just tolerated.
    EXPECT_TRUE(StoredGameScene::isKnown(GameSession::gameScene()));
    EXPECT_TRUE(w.world.scenes().sceneByName("Main_Scene"));
    EXPECT_FLOAT_EQ(w.loading->progress, 0.0f) << "cleared when the screen is left";
  }
}

TEST(StartupPassTest, NewSessionsDrawTheirVisitorsAndStoredOnesKeepThem) {
  // Score 0 counts as a new session and gets a new roster, while 37 is a session in progress and
  // keeps the stored one.
  for (std::int64_t score : {0, 37}) {
    StartupWorld w;
    keepRecords(w, {GameScene::Game, score});  // the stored roster holds the mouse
    w.open();
    w.frames(1);
    // No finish yet: a newly drawn roster is empty.
    EXPECT_EQ(GameSession::HasCharacter(CharacterType::Mouse), score != 0) << score;
    // Both records are written by the pass itself.
    EXPECT_TRUE(w.store.has("GameSession"));
    // A lowered mark after this single frame means that no change is left waiting for a later
    // save.
    EXPECT_FALSE(GameSession::instance->hasChanged);
    EXPECT_FALSE(Progress::instance->hasChanged);
  }
}

// Nothing is stored before open(), so the records start from their defaults and there is no old
// session to add up.
TEST(StartupPassTest, FirstStartEverShowsTheTitleWithoutFolding) {
  StartupWorld w;
  w.open();
  EXPECT_GE(w.untilFirstScreen(), 60);
  EXPECT_EQ(name(w.current()), "Title");
  EXPECT_FALSE(w.reset->skipStartScreen);
  EXPECT_TRUE(w.analytics.events.empty()) << "nothing was folded";
  EXPECT_EQ(Progress::totalScore(), 0);
}

// How a session is folded into the progress record.
TEST(StartupPassTest, FoldAddsTotalsAndKeepsTheBestRules) {
  // A restart adds the totals but leaves finishes and bests alone, even with a time of 95 against
  // 280. A finish counts one up and takes the lower time and the higher score, each on its own.
  // Three buddhas set hotokeFound, two do not, and once set it stays. The exhibition finish starts
  // from a cleared count, so 4 becomes 1, and its time of 300 replaces the better 100, while the
  // best score of 500 stays.
  struct Case {
    const char* what;
    bool restart;  // else the session is finished
    bool exhibition;
    std::int32_t finishesBefore;
    float bestTimeBefore, sessionTime;
    std::int64_t bestScoreBefore, sessionScore;
    bool hotokeBefore;
    std::int32_t buddhas;
    // after
    std::int32_t finishes;
    float bestTime;
    std::int64_t bestScore;
    bool hotoke;
  } cases[] = {
      {"restart", true, false, 2, 280, 95, 500, 120, false, 3, 2, 280, 500, false},
      {"finish, slower", false, false, 2, 280, 300, 500, 230, false, 0, 3, 280, 500, false},
      {"finish, faster", false, false, 2, 320, 300, 200, 230, false, 0, 3, 300, 230, false},
      {"first finish", false, false, 0, 999, 300, 0, 230, false, 0, 1, 300, 230, false},
      {"buddha kept", false, false, 1, 280, 300, 500, 230, true, 0, 2, 280, 500, true},
      {"buddha found", false, false, 1, 280, 300, 500, 230, false, 3, 2, 280, 500, true},
      {"two buddhas", false, false, 1, 280, 300, 500, 230, false, 2, 2, 280, 500, false},
      {"exhibition finish", false, true, 4, 100, 300, 500, 230, false, 0, 1, 300, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartupWorld w;
    GameSessionData session;
    session.gameScene = c.restart ? GameScene::Game : GameScene::Finished;
    session.currentScore = c.sessionScore;
    session.currentTime = c.sessionTime;
    session.TotalBuddhaAppearances = c.buddhas;
    ProgressData progress;
    progress.numOfFinish = c.finishesBefore;
    progress.bestSessionTime = c.bestTimeBefore;
    progress.bestSessionScore = c.bestScoreBefore;
    progress.hotokeFound = c.hotokeBefore;
    // Totals that are not zero tell adding from overwriting: a session score of 230 must give
    // 1230.
    progress.totalScore = 1000;
    progress.totalTime = 2000;
    SettingsData settings;
    settings.exhibitionMode = c.exhibition;
    w.keep("GameSession", session);
    w.keep("Progress", progress);
    w.keep("Settings", settings);
    // The restart button of the menu, pressed during play.
    engine::Node& restart = w.world.createNode("Restart", w.ingame);
    UIButtonState::require(restart);
    restart.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Return;
    restart.addComponent<UIRestartGameButton>();
    w.open();
    // The restart button sits below the in-game screen and works only once that screen shows. A
    // finished session needs no input, as its fold happens in the first frame, so the single frame
    // below serves both kinds of case.
    if (c.restart) {
      ASSERT_GE(w.untilFirstScreen(), 60);
      ASSERT_EQ(w.current(), w.ingame) << "the stored session skips the title";
      w.world.input().setKey(engine::KeyCode::Return, true);
    }
    w.frames(1);
    w.world.input().setKey(engine::KeyCode::Return, false);
    // Exactly one event means exactly one fold. The ASSERT also guards the access to the first
    // event below.
    ASSERT_EQ(w.analytics.events.size(), 1u);
    EXPECT_EQ(Progress::totalScore(), 1000 + c.sessionScore);
    EXPECT_FLOAT_EQ(Progress::totalTime(), 2000 + c.sessionTime);
    EXPECT_EQ(Progress::numOfFinish(), c.finishes);
    EXPECT_FLOAT_EQ(Progress::bestSessionTime(), c.bestTime);
    EXPECT_EQ(Progress::bestSessionScore(), c.bestScore);
    EXPECT_EQ(Progress::hotokeFound(), c.hotoke);
    EXPECT_EQ(GameSession::currentScore(), 0);
    EXPECT_EQ(GameSession::gameScene(), GameScene::Game);
    // The request must be used up by the fold, or it would still stand for the next pass.
    EXPECT_FALSE(w.flags->restartRequested);

    // "progress" carries the record after the fold, in its fixed order.
    const auto& [event, params] = w.analytics.events[0];
    EXPECT_EQ(event, "progress");
    std::vector<std::string> keys;
    for (const auto& p : params) keys.push_back(p.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"bestSessionScore", "bestSessionTime", "numOfFinish", "totalTime",
                                              "totalScore", "hotokeFound"}));
    // Positions 2 and 4 are numOfFinish and totalScore in the key order checked just above.
    EXPECT_EQ(params[2].second.intValue, c.finishes);
    EXPECT_EQ(params[4].second.intValue, 1000 + c.sessionScore);

    // The new session passes through the loading time again and must not inherit the title skip of
    // the stored one.
    EXPECT_GE(w.untilFirstScreen(), 60);
    EXPECT_EQ(name(w.current()), "Title") << "every reload shows the title";
  }
}

// A fold at the records' limits stops there: a wrapped (negative) total would be saved.
TEST(StartupPassTest, FoldAtTheLimitsClampsInsteadOfWrapping) {
  StartupWorld w;
  GameSessionData session;
  session.gameScene = GameScene::Finished;
  session.currentScore = counts::kMaxCount;
  // Finite by itself, but the sum of two such values passes FLT_MAX (about 3.4e38), where plain
  // float addition gives infinity.
  session.currentTime = 3e38f;
  ProgressData progress;
  // One more finish would overflow the signed 32-bit count, so it has to stay where it is.
  progress.numOfFinish = INT32_MAX;
  // Only 1 fits below the limit, while the session brings the full kMaxCount.
  progress.totalScore = counts::kMaxCount - 1;
  progress.totalTime = 3e38f;
  w.keep("GameSession", session);
  w.keep("Progress", progress);
  w.open();
  w.frames(1);
  EXPECT_EQ(Progress::totalScore(), counts::kMaxCount);
  EXPECT_EQ(Progress::numOfFinish(), INT32_MAX);
  EXPECT_EQ(Progress::totalTime(), FLT_MAX);
  EXPECT_EQ(Progress::bestSessionScore(), counts::kMaxCount);
}

TEST(StartupPassTest, ThePassResetsTheSharedFlags) {
  StartupWorld w;
  w.open();
  w.untilFirstScreen();
  // Each flag gets the opposite of what the pass must leave behind, so a flag the pass forgets is
  // noticed.
  w.flags->isVideoPlaying = w.flags->showEndScreen = w.flags->showHighScoreText = w.flags->blockMenu = true;
  w.flags->isPaused = false;
  w.reset->ReloadGame(false);
  w.frames(1);
  EXPECT_EQ(name(w.current()), "Restarting");
  EXPECT_FALSE(w.flags->isVideoPlaying || w.flags->showEndScreen || w.flags->showHighScoreText || w.flags->blockMenu);
  EXPECT_TRUE(w.flags->isPaused);
  EXPECT_TRUE(w.analytics.events.empty()) << "a reload without a restart request or a finish folds nothing";
}

// A game scene that itself marks the session finished while loading leaves no screen.
TEST(StartupPassTest, FinishedAtTheScreenChoiceLeavesNoScreen) {
  StartupWorld w;
  w.open();
  // The pass is already under way when the session is marked finished. A session finished before
  // the start would be folded instead, as in the "finished" row above.
  w.frames(2);
  GameSession::gameScene(GameScene::Finished);
  // A null screen differs from both start-up screens, so the helper returns a frame count here and
  // not -1.
  EXPECT_GT(w.untilFirstScreen(), 0);
  EXPECT_EQ(w.current(), nullptr);
  bool logged = false;
  for (const auto& line : w.log.lines) logged |= line.level == engine::LogLevel::Error && line.text == "can't set finished scene";
  EXPECT_TRUE(logged);
}

TEST(StartupPassTest, WaitsForTheAchievementsService) {
  StartupWorld w;
  w.open();
  // Put in after open(), because open() creates the Achievements component whose instance is used
  // here.
  services_test::FakeBackend backend;
  backend.isInitialized = false;
  Achievements::instance->backend = &backend;
  // The other tests reach their screen well within the limit, so running through 300 frames shows
  // real waiting. The bar is full by then and only the service holds the pass back.
  EXPECT_EQ(w.untilFirstScreen(300), -1);
  EXPECT_FLOAT_EQ(w.loading->progress, 1.0f);
  backend.isInitialized = true;
  // The very next frame must go on; the wait may not start the loading time over.
  EXPECT_EQ(w.untilFirstScreen(2), 1);
}
