/*
 * Runs the achievements component, the unlocker and the stats updater against a recording fake and
 * compares what reached it. A test builds a ServicesWorld around the fake, or around null, then
 * sets session and progress records and steps frames so that the components act on them. The
 * results are read back from the fake's call list and stat map and from the log lines of one
 * channel. The records are set after the world is built, because the world's constructor adds
 * them.
 */
#include <gtest/gtest.h>

#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/services/AchievementsUnlocker.h"
#include "game/services/StatsUpdater.h"
#include "game/services/ServicesWorld.h"

namespace {

using services_test::FakeBackend;
using services_test::ServicesWorld;

// With a null backend the component still reports itself initialized, so code that waits for it
// can go on. Each call is then dropped before it logs, and GetStat answers -1.
TEST(AchievementsWithoutBackend, ReportInitializedDropEverythingAndLogNothing) {
  ServicesWorld w(nullptr);
  EXPECT_TRUE(w.achievements->initialized());
  w.achievements->UnlockAchievement("one_set");
  w.achievements->SetStat("NumOfFinish", 3);
  w.achievements->ClearAll();
  EXPECT_EQ(w.achievements->GetStat("NumOfFinish"), -1);
  EXPECT_TRUE(w.channelLines("Achievements").empty());
  EXPECT_TRUE(w.channelLines("Stats").empty());
}

// The third field is the expected outcome: calls pass only when both flags are set, so a single
// row of the four has it true.
struct Readiness {
  bool initialized, enabled, usable;
};

class AchievementsReadiness : public ::testing::TestWithParam<Readiness> {};

TEST_P(AchievementsReadiness, CallsReachTheBackendOnlyWhileItIsUsableAndAreNotQueued) {
  // Declared before the world, so it is destroyed after it; the component holds a plain pointer to
  // it.
  FakeBackend backend;
  backend.isInitialized = GetParam().initialized;
  backend.isEnabled = GetParam().enabled;
  ServicesWorld w(&backend);
  // The component passes on the first flag alone. For {true, false, false} it reports itself
  // initialized while the calls below are still dropped.
  EXPECT_EQ(w.achievements->initialized(), GetParam().initialized);
  w.achievements->UnlockAchievement("rub");
  w.achievements->ClearAchievement("rub");
  w.achievements->SetStat("TotalTime", 2.5f);
  w.achievements->ClearAll();
  const std::int32_t stat = w.achievements->GetStat("TotalTime");
  if (GetParam().usable) {
    // The stat is missing from this list because the fake keeps stats in a map of their own; the
    // order of the other three is checked too.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"unlock rub", "clear rub", "clearAll"}));
    // The fake answers 42 for any stat and the component answers -1 when it can't ask, so the
    // value shows who replied.
    EXPECT_EQ(stat, 42);
    // ClearAll reaches the backend without a line in this channel, hence three calls but two
    // lines.
    EXPECT_EQ(w.channelLines("Achievements"),
              (std::vector<std::string>{"[ Achievements ] Unlock achievement 'rub'", "[ Achievements ] Clear achievement 'rub'"}));
  } else {
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_TRUE(backend.stats.empty());
    EXPECT_EQ(stat, -1);
    // Nothing waits: becoming usable later sends nothing by itself.
    backend.isInitialized = backend.isEnabled = true;
    w.frame();
    EXPECT_TRUE(backend.calls.empty());
  }
  // The stats channel is switched off: its lines are never shown.
  EXPECT_TRUE(w.channelLines("Stats").empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, AchievementsReadiness,
                         ::testing::Values(Readiness{true, true, true}, Readiness{false, true, false},
                                           Readiness{true, false, false}, Readiness{false, false, false}));

TEST(AchievementsInstance, TheFirstComponentWinsAndStartsTheBackendOnce) {
  FakeBackend first, second;
  ServicesWorld w(&first);
  engine::Node& node = w.world.createNode("Later", nullptr, &w.scene);
  // Inactive while the component is added, so that its backend is set before it starts. Otherwise
  // the second fake would have no chance to be started and the check on its inits would prove
  // nothing.
  node.setActive(false);
  node.addComponent<Achievements>().backend = &second;
  node.setActive(true);
  w.frame();
  EXPECT_EQ(Achievements::instance, w.achievements);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(second.inits, 0);
}

// The fake adds an entry for every unlock call, repeated or not, so the single entry shows that
// the component itself held back the second call.
TEST(AchievementsUnlock, AnUnlockedAchievementIsNotSentOrLoggedAgain) {
  FakeBackend backend;
  ServicesWorld w(&backend);
  w.achievements->UnlockAchievement("rub");
  w.achievements->UnlockAchievement("rub");
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"unlock rub"}));
  EXPECT_EQ(w.channelLines("Achievements").size(), 1u);
}

// The cases fill this by position, so the order of the fields matters: {EndScore, 479.9f, 0, 1, 0}
// is a session of 479.9 s with count 0, one stored finish and no stored time.
struct Records {
  GameScene scene;
  float currentTime;
  std::int64_t currentScore;
  std::int32_t numOfFinish;
  float totalTime;
};

// The name becomes the suffix of the generated test, so it has to be unique and made of letters
// and digits.
struct UnlockCase {
  const char* name;
  Records records;
  std::vector<std::string> unlocked;
};

class UnlockerConditions : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockerConditions, UnlockEveryAchievementTheRecordsShowInOrder) {
  FakeBackend backend;
  ServicesWorld w(&backend);
  w.world.createNode("Unlocker", nullptr, &w.scene).addComponent<AchievementsUnlocker>();
  const Records& r = GetParam().records;
  GameSession::gameScene(r.scene);
  GameSession::currentTime(r.currentTime);
  GameSession::currentScore(r.currentScore);
  Progress::numOfFinish(r.numOfFinish);
  Progress::totalTime(r.totalTime);
  w.frame();
  // The second frame sees the same records again. The expected list holds each id once, so an
  // unlock repeated per frame would fail here.
  w.frame();
  std::vector<std::string> expected;
  for (const std::string& id : GetParam().unlocked) expected.push_back("unlock " + id);
  EXPECT_EQ(backend.calls, expected);
}

// The limits are bracketed: 479.9 s earns greyhound and 480.1 s does not, and a count of 9 earns
// nothing. In GreyhoundTooSlow the one stored finish plus the session at EndScore makes 2, hence
// finish_2. The session's time is added even while still playing: 3000 + 600 = 3600 s gives
// time_1h.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockerConditions,
    ::testing::Values(
        UnlockCase{"FreshSession", {GameScene::Game, 10, 9, 0, 0}, {}},
        UnlockCase{"GreyhoundJustInTime", {GameScene::EndScore, 479.9f, 0, 0, 0}, {"greyhound", "one_set"}},
        UnlockCase{"GreyhoundTooSlow", {GameScene::EndScore, 480.1f, 0, 1, 0}, {"one_set", "finish_2"}},
        UnlockCase{"FastButStillPlaying", {GameScene::Game, 100, 0, 0, 0}, {}},
        // The running session counts once it has left the game.
        UnlockCase{"FirstFinishInTheEndFilm", {GameScene::EndVideo, 900, 0, 0, 0}, {"one_set"}},
        UnlockCase{"Counts", {GameScene::Game, 0, 2000, 0, 0}, {"session_count_10", "session_count_2000"}},
        UnlockCase{"Finishes", {GameScene::Game, 0, 0, 9, 0}, {"one_set", "finish_2", "finish_4", "finish_6", "finish_8", "finish_9"}},
        UnlockCase{"AnHourWithTheSession", {GameScene::Game, 600, 0, 0, 3000}, {"time_1h"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls to a backend that isn't ready are not queued, so the unlock in the second frame comes from
// the unlocker looking at the records again, not from a stored request.
TEST(UnlockerWhileTheServiceStarts, AchievementsEarnedBeforeItIsReadyUnlockOnceItIs) {
  FakeBackend backend;
  backend.isInitialized = false;
  ServicesWorld w(&backend);
  w.world.createNode("Unlocker", nullptr, &w.scene).addComponent<AchievementsUnlocker>();
  GameSession::currentScore(10);
  w.frame();
  EXPECT_TRUE(backend.calls.empty());
  backend.isInitialized = true;
  w.frame();
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"unlock session_count_10"}));
}

TEST(StatsUpdaterTest, SetsTheFiveStatsWithTheRunningSessionCounted) {
  FakeBackend backend;
  ServicesWorld w(&backend);
  w.world.createNode("Stats", nullptr, &w.scene).addComponent<StatsUpdater>();
  GameSession::currentScore(12);
  GameSession::currentTime(30);
  GameSession::gameScene(GameScene::EndUnlock);
  Progress::totalScore(100);
  Progress::totalTime(70);
  Progress::bestSessionScore(80);
  Progress::bestSessionTime(45.5f);
  Progress::numOfFinish(2);
  w.frame();
  // The session is added to the totals: 100 + 12 = 112 and 70 + 30 = 100, and its EndUnlock scene
  // makes the finishes 2 + 1 = 3. The bests of 80 and 45.5 are above the session's 12 and 30 and
  // go out unchanged. The prefix shows which SetStat overload was called, and std::to_string
  // prints six decimals.
  EXPECT_EQ(backend.stats, (std::map<std::string, std::string, std::less<>>{{"TotalScore", "float 112.000000"},
                                                                           {"TotalTime", "float 100.000000"},
                                                                           {"BestSessionScore", "float 80.000000"},
                                                                           {"BestSessionTime", "float 45.500000"},
                                                                           {"NumOfFinish", "int 3"}}));
}

}  // namespace
