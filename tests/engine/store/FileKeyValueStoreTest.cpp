/*
 * Checks the file-backed store through the files it leaves in a temporary folder. Each test
 * arranges the folder, builds a store on it, and then compares the values, the logged warnings and
 * the file contents. Loading happens in the constructor, so damaged files are written and the log
 * capture is started before the store is built. A damaged file is renamed with a numbered ending,
 * and the backup stands in for it when that can be read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/store/FileKeyValueStore.h"

using testing_store::LogCapture;
using testing_store::readFile;
using testing_store::TempDir;
using testing_store::writeFile;
namespace fs = std::filesystem;

namespace {

struct FileStoreTest : ::testing::Test {
  TempDir dir;
  // The paths are built from dir, so dir has to stay declared before them.
  fs::path main = dir.path() / "prefs.json";
  fs::path backup = dir.path() / "prefs.json.bak";
  fs::path aside(int n) const { return dir.path() / ("prefs.json.corrupt-" + std::to_string(n)); }

  std::vector<std::string> folderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

// The inner block destroys the first store before the file is read and reopened, so the values can
// only come from disk.
TEST_F(FileStoreTest, ValuesSurviveAReopenAsOneJsonObjectOfStrings) {
  {
    engine::FileKeyValueStore store(dir.path());
    store.set("Settings", "{\"language\":\"ja\"}");
    store.set("Progress", "x");
    store.remove("Progress");
  }
  EXPECT_EQ(nlohmann::json::parse(readFile(main)), (nlohmann::json{{"Settings", "{\"language\":\"ja\"}"}}));
  engine::FileKeyValueStore reopened(dir.path());
  EXPECT_EQ(reopened.get("Settings"), "{\"language\":\"ja\"}");
  EXPECT_FALSE(reopened.has("Progress"));
}

TEST_F(FileStoreTest, KeepsThePreviousFileAsBackupAndLeavesNoTemporaryFiles) {
  engine::FileKeyValueStore store(dir.path());
  store.set("k", "1");
  // The first write has no earlier file to keep, so no backup appears until the second one.
  EXPECT_EQ(folderContents(), (std::vector<std::string>{"prefs.json"}));
  const std::string first = readFile(main);
  store.set("k", "2");
  EXPECT_EQ(readFile(backup), first);
  EXPECT_EQ(nlohmann::json::parse(readFile(main))["k"], "2");
  EXPECT_EQ(folderContents(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
}

TEST_F(FileStoreTest, UnreadableFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
  const struct {
    const char* what;
    const char* content;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "{\"k\": \"v\""},
      {"not an object", "[\"k\", \"v\"]"},
      {"a string", "\"k\""},
      {"a member that is not a string", "{\"k\":\"v\",\"n\":3}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case keeps the number at 1; in a shared one the second case would
    // find corrupt-1 taken.
    TempDir caseDir;
    const fs::path file = caseDir.path() / "prefs.json";
    writeFile(file, c.content);
    LogCapture log;
    engine::FileKeyValueStore store(caseDir.path());
    EXPECT_FALSE(store.has("k"));
    // Has to stop the test on failure, because the next line indexes the first warning.
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find(file.string()), std::string::npos) << log.warnings()[0];
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readFile(caseDir.path() / "prefs.json.corrupt-1"), c.content);
    store.set("k", "new");  // the kept original is not touched by later writes
    EXPECT_EQ(readFile(caseDir.path() / "prefs.json.corrupt-1"), c.content);
  }
}

TEST_F(FileStoreTest, BackupIsUsedWhenTheMainFileIsCorrupt) {
  {
    engine::FileKeyValueStore store(dir.path());
    store.set("GameSession", "old");
    store.set("GameSession", "new");
  }
  // The second set moved "old" into the backup, so losing the main file costs just the latest
  // write.
  writeFile(main, "{\"GameSession\":\"ne");  // as if torn by something outside the store
  LogCapture log;
  engine::FileKeyValueStore store(dir.path());
  EXPECT_EQ(store.get("GameSession"), "old");
  EXPECT_EQ(log.warnings().size(), 1u);
  EXPECT_EQ(readFile(aside(1)), "{\"GameSession\":\"ne");
}

TEST_F(FileStoreTest, CorruptMainAndBackupAreBothKeptAside) {
  writeFile(main, "garbage");
  writeFile(backup, "more garbage");
  LogCapture log;
  engine::FileKeyValueStore store(dir.path());
  // One warning for each damaged file; each is numbered under its own name, so both end in
  // corrupt-1.
  EXPECT_EQ(log.warnings().size(), 2u);
  EXPECT_EQ(readFile(aside(1)), "garbage");
  EXPECT_EQ(readFile(dir.path() / "prefs.json.bak.corrupt-1"), "more garbage");
}

TEST_F(FileStoreTest, AnEarlierCorruptFileIsNeverOverwritten) {
  writeFile(aside(1), "first");
  writeFile(main, "second");
  LogCapture log;
  engine::FileKeyValueStore store(dir.path());
  EXPECT_EQ(readFile(aside(1)), "first");
  // With corrupt-1 taken, the next free number is used.
  EXPECT_EQ(readFile(aside(2)), "second");
}

TEST_F(FileStoreTest, UnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  // A data folder below a regular file cannot be created, whoever runs the test (root too).
  writeFile(dir.path() / "plain-file", "x");
  const fs::path dataDir = dir.path() / "plain-file" / "crunchpup";
  LogCapture log;
  engine::FileKeyValueStore store(dataDir);
  store.set("a", "1");
  store.set("b", "2");
  store.remove("a");
  // Three changes fail to reach the disk, yet the warning is not repeated for each.
  EXPECT_EQ(log.warnings().size(), 1u);
  EXPECT_FALSE(store.writable());
  EXPECT_FALSE(store.has("a"));
  EXPECT_EQ(store.get("b"), "2");
}

TEST_F(FileStoreTest, NoDataFolderKeepsValuesInMemoryWithoutTouchingTheWorkingFolder) {
  LogCapture log;
  // Braces are needed: with parentheses this line would declare a function instead of a store.
  engine::FileKeyValueStore store{fs::path()};
  store.set("a", "1");
  EXPECT_EQ(store.get("a"), "1");
  EXPECT_EQ(log.warnings().size(), 1u);
  // An empty folder joined with the file name would give a relative path, which lands in the
  // working folder.
  EXPECT_FALSE(fs::exists("prefs.json"));
}
