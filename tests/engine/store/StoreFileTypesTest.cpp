/*
 * Puts awkward files under the names the key-value store uses and checks what the store and the
 * file reader make of them. The tests work on real files in a temporary folder. Those that count
 * warnings start a LogCapture only after the setup, so the count covers just the step under test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileKeyValueStore.h"

using testing_store::LogCapture;
using testing_store::readFile;
using testing_store::TempDir;
using testing_store::writeFile;
namespace fs = std::filesystem;

namespace {

// Something under the save's name that is not a small regular file: it must neither block
// start-up nor exhaust memory, and it is kept aside like a damaged save.
TEST(StoreFileTypesTest, WhatIsNotASmallRegularFileIsSetAsideWithAWarning) {
  // `problem` is the text the warning must contain. The oversized case wraps kDefaultMaxBytes
  // letters in 8 characters of JSON, so only its size is wrong, not its syntax.
  const struct {
    const char* what;
    void (*make)(const fs::path& file);
    const char* problem;
  } cases[] = {
      {"a FIFO nobody writes to", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "not a regular file"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
      {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"an oversized file",
       [](const fs::path& f) { writeFile(f, "{\"k\":\"" + std::string(engine::AtomicFile::kDefaultMaxBytes, 'x') + "\"}"); },
       "larger than 4194304 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.json";
    c.make(file);
    // Must come before the store, whose constructor is what logs the warning.
    LogCapture log;
    engine::FileKeyValueStore store(dir.path());
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find(c.problem), std::string::npos) << log.warnings()[0];
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / "prefs.json.corrupt-1")));
    // The bad entry has been moved away, so the name is free and an ordinary save works again.
    store.set("k", "v");
    EXPECT_EQ(nlohmann::json::parse(readFile(file))["k"], "v");
  }
}

TEST(StoreFileTypesTest, AFileOfExactlyTheLimitIsRead) {
  TempDir dir;
  std::string out;
  writeFile(dir.path() / "f", std::string(100, 'x'));
  EXPECT_EQ(engine::AtomicFile::read(dir.path() / "f", out, 100), 0);
  EXPECT_EQ(out.size(), 100u);
  EXPECT_EQ(engine::AtomicFile::read(dir.path() / "f", out, 99), engine::AtomicFile::kTooLarge);
  // `out` held 100 bytes from the first read, so this shows that a refused read also empties it.
  EXPECT_TRUE(out.empty());
}

// A link planted under a staging name must not make a save overwrite the link's target.
TEST(StoreFileTypesTest, PlantedLinksAtTheStagingNamesAreRemovedNotFollowed) {
  for (const char* staging : {"prefs.json.tmp", "prefs.json.bak.tmp"}) {
    SCOPED_TRACE(staging);
    TempDir dir;
    const fs::path target = dir.path() / "victim";
    writeFile(target, "precious");
    engine::FileKeyValueStore store(dir.path());
    // Gives the second save an earlier version, which must end up in the .bak file as "1".
    store.set("k", "1");
    fs::create_symlink(target, dir.path() / staging);
    LogCapture log;
    store.set("k", "2");
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_EQ(nlohmann::json::parse(readFile(dir.path() / "prefs.json"))["k"], "2");
    EXPECT_EQ(nlohmann::json::parse(readFile(dir.path() / "prefs.json.bak"))["k"], "1");
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("symbolic link"), std::string::npos) << log.warnings()[0];
    // Looks at the entry itself, so even a dangling link would be found.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / staging)));
  }
}

// Unlike a planted link, a plain leftover file is replaced without a warning.
TEST(StoreFileTypesTest, AStagingFileLeftByACrashIsReplaced) {
  TempDir dir;
  writeFile(dir.path() / "prefs.json.tmp", "half a sa");
  engine::FileKeyValueStore store(dir.path());
  LogCapture log;
  store.set("k", "1");
  EXPECT_TRUE(log.warnings().empty());
  EXPECT_EQ(nlohmann::json::parse(readFile(dir.path() / "prefs.json"))["k"], "1");
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));
}

}  // namespace
