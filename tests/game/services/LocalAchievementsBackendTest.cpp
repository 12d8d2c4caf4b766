/*
 * Checks the achievements backend that keeps its state in achievements.json. Constructing one
 * reads the file of its folder, so a second instance on the same folder plays the part of a
 * restart. An unlock is written at once, while a stat waits for the next write or for flush. Files
 * that can't be read are moved aside with a warning, and the backend goes on with empty state.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/store/TempDir.h"
#include "game/services/LocalAchievementsBackend.h"
#include "game/services/ServicesWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_store::readFile;
using testing_store::TempDir;

// Readiness is awaited on unscaled time, so a time scale of 0 doesn't hold it up. At 1/60 s a
// frame, 12 frames are 0.2 s; the thirteenth is allowed because summed float steps can fall just
// short.
TEST(LocalAchievementsBackendStart, BecomesUsableAFewFramesAfterStartOnUnscaledTime) {
  TempDir dir;
  testing_records::RecordWorld records;
  LocalAchievementsBackend backend(dir.path(), records.world.time());
  engine::World& world = records.world;
  world.time().timeScale = 0;  // a paused game still starts its services
  EXPECT_FALSE(backend.initialized());
  backend.Init();
  int frames = 0;
  // The cap of 100 frames turns a backend that never gets ready into a failure instead of an
  // endless loop.
  while (!backend.initialized() && frames < 100) {
    world.frame(1.0f / 60);
    ++frames;
  }
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 13);
}

TEST(LocalAchievementsBackendFile, KeepsUnlocksAndStatsAcrossARestartAndReplacesTheFileWhole) {
  TempDir dir;
  engine::Time time;
  {
    LocalAchievementsBackend backend(dir.path(), time);
    backend.SetStat("NumOfFinish", 3);
    backend.SetStat("TotalTime", 12.5f);
    EXPECT_FALSE(fs::exists(backend.filePath()));  // stats alone wait for the next write
    backend.UnlockAchievement("one_set");
    // This write finds a file already in place, and after it a .bak lies beside the new one.
    backend.UnlockAchievement("rub");
    EXPECT_TRUE(fs::exists(dir.path() / "achievements.json.bak"));
    backend.SetStat("TotalTime", 20.0f);
    // The changed stat has not been written yet, since no unlock follows it. The scope then ends,
    // so the first backend is gone before the file is read.
    backend.flush();
  }
  const auto doc = nlohmann::json::parse(readFile(dir.path() / "achievements.json"));
  // Two plain strings in braces make a JSON array here, so the order of the unlocks is compared as
  // well.
  EXPECT_EQ(doc["achievements"], (nlohmann::json{"one_set", "rub"}));
  EXPECT_EQ(doc["stats"]["NumOfFinish"], 3);

  LocalAchievementsBackend reloaded(dir.path(), time);
  EXPECT_TRUE(reloaded.IsAchievementUnlocked("rub"));
  EXPECT_FALSE(reloaded.IsAchievementUnlocked("finish_2"));
  EXPECT_EQ(reloaded.GetStat("NumOfFinish"), 3);
  // Stored as a float and read back through the integer GetStat. 20 also shows that the later
  // value replaced 12.5.
  EXPECT_EQ(reloaded.GetStat("TotalTime"), 20);

  reloaded.ClearAchievement("rub");
  reloaded.ClearAll();
  // The previous instance is still alive and was not flushed, so ClearAll must have written the
  // file itself. A stat that isn't there reads as 0.
  LocalAchievementsBackend cleared(dir.path(), time);
  EXPECT_FALSE(cleared.IsAchievementUnlocked("one_set"));
  EXPECT_EQ(cleared.GetStat("NumOfFinish"), 0);
}

TEST(LocalAchievementsBackendFile, AnUnreadableFileIsSetAsideAndReportedNotOverwritten) {
  TempDir dir;
  testing_store::writeFile(dir.path() / "achievements.json", "{ not json");
  // In place before the backend is built, because the file is read, and the warning given, in the
  // constructor.
  testing_store::LogCapture log;
  engine::Time time;
  LocalAchievementsBackend backend(dir.path(), time);
  EXPECT_FALSE(backend.IsAchievementUnlocked("rub"));
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("set aside"), std::string::npos);
  EXPECT_EQ(readFile(dir.path() / "achievements.json.corrupt-1"), "{ not json");
  backend.UnlockAchievement("rub");
  // A fresh instance finds the unlock, so the name is free for normal writes again after the bad
  // file was moved.
  EXPECT_TRUE(LocalAchievementsBackend(dir.path(), time).IsAchievementUnlocked("rub"));
}

TEST(LocalAchievementsBackendFile, AFifoUnderTheNameIsSetAsideNotWaitedOn) {
  TempDir dir;
  // Opening a FIFO for reading waits until somebody writes, so the constructor has to look at the
  // file type first or this test would hang.
  ASSERT_EQ(::mkfifo((dir.path() / "achievements.json").c_str(), 0600), 0);
  testing_store::LogCapture log;
  engine::Time time;
  LocalAchievementsBackend backend(dir.path(), time);
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("not a regular file"), std::string::npos) << log.warnings()[0];
  backend.UnlockAchievement("rub");
  EXPECT_TRUE(LocalAchievementsBackend(dir.path(), time).IsAchievementUnlocked("rub"));
}

// 4294967296 is 2^32, 1e300 is beyond the largest float, 18446744073709551615 is 2^64 - 1 and
// -2147483649 is one below the smallest int32. Cut to 32 bits, the last two would read as -1 and
// 2147483647; dropped, they read as 0 like a stat never set. The unlock and the valid 7 beside
// them survive.
TEST(LocalAchievementsBackendFile, StatsPastTheirTypesRangeAreDroppedTheRestKept) {
  TempDir dir;
  testing_store::writeFile(dir.path() / "achievements.json",
                           R"({"achievements": ["rub"], "stats": {"NumOfFinish": 4294967296, "TotalTime": 1e300,
                               "Big": 18446744073709551615, "Low": -2147483649, "Kept": 7}})");
  engine::Time time;
  LocalAchievementsBackend backend(dir.path(), time);
  EXPECT_TRUE(backend.IsAchievementUnlocked("rub"));
  for (const char* dropped : {"NumOfFinish", "TotalTime", "Big", "Low"}) EXPECT_EQ(backend.GetStat(dropped), 0) << dropped;
  EXPECT_EQ(backend.GetStat("Kept"), 7);
}

// The empty path switches saving off, while unlocks are still remembered in memory.
TEST(LocalAchievementsBackendFile, WithoutADataFolderNothingIsWritten) {
  engine::Time time;
  LocalAchievementsBackend backend({}, time);
  backend.UnlockAchievement("rub");
  EXPECT_TRUE(backend.IsAchievementUnlocked("rub"));
  EXPECT_TRUE(backend.filePath().empty());
}

TEST(LocalAchievementsBackendTrace, UnlocksAndWrittenStatChangesAreTraced) {
  TempDir dir;

  const fs::path tracePath = dir.path() / "trace.jsonl";
  {
    services_test::ServicesWorld w(nullptr);
    ASSERT_TRUE(w.world.trace().open(tracePath.string()));
    LocalAchievementsBackend backend(dir.path(), w.world.time(), &w.world.trace());
    w.achievements->backend = &backend;
    // The world was built without a backend, so the component had none to start and the test does
    // it here. The 20 frames that follow are more than the 13 a start may take; calls made earlier
    // would be dropped.
    backend.Init();
    for (int i = 0; i < 20; ++i) w.frame();
    w.achievements->SetStat("NumOfFinish", 2);
    w.achievements->UnlockAchievement("one_set");
    w.achievements->UnlockAchievement("one_set");
    backend.flush();  // nothing changed since the unlock's write
    w.world.trace().close();
  }
  std::vector<std::string> events;
  std::istringstream lines(readFile(tracePath));
  for (std::string line; std::getline(lines, line);) {
    auto doc = nlohmann::json::parse(line);
    if (doc["ev"] == "achievement") events.push_back(doc["op"].get<std::string>() + " " + doc["id"].get<std::string>());
  }
  // The stat is traced when the unlock writes it, ahead of the unlock itself. The repeated unlock
  // and the flush with nothing new add no events.
  EXPECT_EQ(events, (std::vector<std::string>{"stat NumOfFinish", "unlock one_set"}));
}

}  // namespace
