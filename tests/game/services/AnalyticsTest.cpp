/*
 * Checks the analytics events from the score band they depend on to the line in the local file.
 * The component tests put a recording service into the world, change the records, step frames and
 * compare the JSON lines it kept. The sink tests work on a temporary folder and read the file back
 * line by line. Both use the sink's own line formatter, so the expected strings have the format of
 * the file. The sink writes nothing until ResumeInitialization is called.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/LogCapture.h"
#include "engine/store/TempDir.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsStart.h"
#include "game/services/AnalyticsUtils.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/LocalAnalyticsSink.h"
#include "game/services/ScoreAnalytics.h"
#include "game/records/RecordWorld.h"

namespace {

namespace fs = std::filesystem;

// Below zero is slot 0, and the small steps are uneven: 2 to 4 share slot 3, and 5 opens slot 4.
// From 1000 on the slot is 16 plus the whole thousands, so 2999 gives 18 and 6000 gives 22.
TEST(AnalyticsUtilsTest, ScoreSlotsFollowTheStepsThenOnePerThousand) {
  const struct {
    std::int64_t score;
    std::int32_t slot;
  } cases[] = {{-5, 0}, {0, 1},     {1, 2},     {2, 3},     {4, 3},     {5, 4},     {149, 13},  {1000, 17},
               {1999, 17}, {2000, 18}, {2999, 18}, {3000, 19}, {5500, 21}, {5999, 21}, {6000, 22}};
  for (const auto& c : cases) EXPECT_EQ(AnalyticsUtils::GetScoreSlot(c.score), c.slot) << c.score;
  EXPECT_TRUE(AnalyticsUtils::SharesScoreSlot(2, 4));
  EXPECT_FALSE(AnalyticsUtils::SharesScoreSlot(4, 5));
}

// Keeps every event it is sent as its JSON line.
class RecordingService : public IAnalyticsService {
 public:
  // Formats at once, because the name is only a view and the parameters a reference that belong to
  // the caller.
  void CustomEvent(std::string_view name, const AnalyticsParams& params) override {
    events.push_back(LocalAnalyticsSink::line(name, params));
  }
  void SetLimitUserTracking(bool limit) override { calls.push_back(limit ? "limit" : "unlimited"); }
  void ResumeInitialization() override { calls.push_back("resume"); }
  // Service calls and events are kept in separate lists, so a test can compare the order of one
  // without the other.
  std::vector<std::string> events, calls;
};

struct AnalyticsWorld : testing_records::RecordWorld {
  AnalyticsWorld() {
    addAll();
    world.provide<IAnalyticsService>(&service);
  }
  // Spells out the line by hand instead of calling the formatter, so a change of the format shows
  // up as a failure.
  std::string score(std::int64_t s) const { return R"({"name":"sessionScore","params":{"score":)" + std::to_string(s) + "}}"; }
  RecordingService service;
};

// The first frame sends 0; after that 1, 2, 5 and 10 each open a band. 3 and 4 stay in the band of
// 2, and 11 and 12 in that of 10, so they send nothing.
TEST(ScoreAnalyticsTest, SendsAtTheStartAndWhenTheCountEntersANewBand) {
  AnalyticsWorld w;
  w.world.createNode("ScoreAnalytics", nullptr, &w.scene).addComponent<ScoreAnalytics>();
  for (int count = 0; count <= 12; ++count) {
    GameSession::currentScore(count);
    w.world.frame(1.0f / 60);
  }
  EXPECT_EQ(w.service.events, (std::vector<std::string>{w.score(0), w.score(1), w.score(2), w.score(5), w.score(10)}));
}

// From 40 to 160 several bands are crossed, yet one event with the count of that frame goes out.
// 161 stays in the band of 160 and is sent by the pause alone; resuming adds nothing.
TEST(ScoreAnalyticsTest, AJumpOverSeveralBandsSendsOnceAndAPauseSendsTheCurrentCount) {
  AnalyticsWorld w;
  GameSession::currentScore(40);
  w.world.createNode("ScoreAnalytics", nullptr, &w.scene).addComponent<ScoreAnalytics>();
  w.world.frame(1.0f / 60);
  GameSession::currentScore(160);
  w.world.frame(1.0f / 60);
  GameSession::currentScore(161);
  w.world.frame(1.0f / 60);
  w.world.applicationPause(true);
  w.world.applicationPause(false);
  EXPECT_EQ(w.service.events, (std::vector<std::string>{w.score(40), w.score(160), w.score(161)}));
}

TEST(AnalyticsEvents, ProgressCarriesTheSixValuesInOrderAndIsTraced) {
  testing_store::TempDir dir;
  AnalyticsWorld w;
  // The fractions used here, 95.5 and 1000.25, are exact in binary, so their JSON text has no
  // rounding digits.
  Progress::bestSessionScore(321);
  Progress::bestSessionTime(95.5f);
  Progress::numOfFinish(4);
  Progress::totalTime(1000.25f);
  Progress::totalScore(5000);
  Progress::hotokeFound(true);
  // Opened before the event is sent, or there would be nothing to trace, and closed before the
  // file is read, so that it is complete.
  ASSERT_TRUE(w.world.trace().open((dir.path() / "trace").string()));
  Analytics::SendProgress(w.world);
  w.world.trace().close();
  EXPECT_EQ(w.service.events,
            (std::vector<std::string>{R"({"name":"progress","params":{"bestSessionScore":321,"bestSessionTime":95.5,)"
                                      R"("numOfFinish":4,"totalTime":1000.25,"totalScore":5000,"hotokeFound":true}})"}));
  // Parses the whole file as one document, which works only while a single line was traced; a
  // second one would make the parser throw.
  auto traced = nlohmann::json::parse(testing_store::readFile(dir.path() / "trace"));
  EXPECT_EQ(traced["ev"], "analytics");
  EXPECT_EQ(traced["name"], "progress");
  EXPECT_EQ(traced["totalScore"], 5000);
  EXPECT_EQ(traced["hotokeFound"], true);
}

// The order is the point: the limit has to be in place before the service is allowed to go on and
// send what it holds.
TEST(AnalyticsStartTest, LimitsTrackingThenResumesInitialization) {
  AnalyticsWorld w;
  w.world.createNode("AnalyticsStart", nullptr, &w.scene).addComponent<AnalyticsStart>();
  w.world.frame(1.0f / 60);
  EXPECT_EQ(w.service.calls, (std::vector<std::string>{"limit", "resume"}));
}

// getline drops the line ends and also returns a last line without one, so a torn line is seen,
// and a stray blank line would appear as an empty string.
std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> out;
  std::istringstream in(testing_store::readFile(file));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(LocalAnalyticsSinkTest, HoldsEventsBackUntilInitializationResumes) {
  testing_store::TempDir dir;
  LocalAnalyticsSink sink(dir.path());
  sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(0)}});
  // Before the resume not even an empty file is created. The held event comes out ahead of the
  // later one, so the order of sending is kept.
  EXPECT_FALSE(fs::exists(sink.filePath()));
  sink.SetLimitUserTracking(true);
  sink.ResumeInitialization();
  sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(1)}});
  EXPECT_EQ(linesOf(sink.filePath()), (std::vector<std::string>{R"({"name":"sessionScore","params":{"score":0}})",
                                                                R"({"name":"sessionScore","params":{"score":1}})"}));
}

TEST(LocalAnalyticsSinkTest, AnEventAfterATornLastLineStartsALineOfItsOwn) {
  testing_store::TempDir dir;
  LocalAnalyticsSink sink(dir.path());
  // The text has no line end, like a write that was cut off. The sink has to add one before its
  // first event but not before the second, or a blank line would show up in the list.
  testing_store::writeFile(sink.filePath(), "{\"name\":\"progress\",\"par");
  sink.ResumeInitialization();
  sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(3)}});
  sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(4)}});
  EXPECT_EQ(linesOf(sink.filePath()), (std::vector<std::string>{R"({"name":"progress","par)",
                                                                R"({"name":"sessionScore","params":{"score":3}})",
                                                                R"({"name":"sessionScore","params":{"score":4}})"}));
}

// A FIFO nobody reads would block the game once its buffer filled; it is not written at all.
TEST(LocalAnalyticsSinkTest, WhatIsNotARegularFileIsNotWrittenButWarnedAbout) {
  testing_store::TempDir dir;
  LocalAnalyticsSink sink(dir.path());
  ASSERT_EQ(::mkfifo(sink.filePath().c_str(), 0600), 0);
  testing_store::LogCapture log;
  sink.ResumeInitialization();
  // Each line takes 44 bytes plus the digits of the score, about 95 KB in all, which is more than
  // the usual 64 KiB a Linux pipe holds. The warning is expected once, not once per event.
  for (int i = 0; i < 2000; ++i) sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(i)}});
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find(sink.filePath().string()), std::string::npos);
}

TEST(LocalAnalyticsSinkTest, RotatesBeforeTheFileWouldPassItsLimitKeepingOneOlderFile) {
  testing_store::TempDir dir;
  // All scores used have three digits, so each line is as long as this one and the limit is
  // exactly three lines. The third still fits, since the limit may be reached but not passed; the
  // fourth causes the rotation.
  const std::string line = LocalAnalyticsSink::line("sessionScore", {{"score", AnalyticsValue::int64(100)}}) + "\n";
  LocalAnalyticsSink sink(dir.path(), line.size() * 3);
  sink.ResumeInitialization();
  for (int i = 0; i < 7; ++i) sink.CustomEvent("sessionScore", {{"score", AnalyticsValue::int64(100 + i)}});
  // 7 lines of 3 a file: 100-102 were dropped at the second rotation, 103-105 rotated, 106 current.
  EXPECT_EQ(linesOf(sink.filePath()).size(), 1u);
  const auto rotated = linesOf(sink.rotatedFilePath());
  // Stops the test here on a wrong count, because front() on an empty vector is undefined.
  ASSERT_EQ(rotated.size(), 3u);
  EXPECT_NE(rotated.front().find("103"), std::string::npos);
  EXPECT_LE(fs::file_size(sink.filePath()), line.size() * 3);
  EXPECT_EQ(LocalAnalyticsSink::kRotateBytes, 1024u * 1024u);
}

}  // namespace
