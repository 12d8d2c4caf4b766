/*
 * Checks a key-value store that keeps its records in the page's storage, using an in-memory fake
 * that can refuse reads or changes. The fixture redirects the platform log so that tests can count
 * warnings next to the stored items. Together the tests require that records share one prefix,
 * that other items stay untouched, and that a failing storage leaves the run working from memory
 * with a single warning.
 */
#include "engine/host/webcore/PageStorageKeyValueStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/host/webcore/PageStorage.h"

namespace {

using engine::PageStorage;
using engine::PageStorageKeyValueStore;

// localStorage as a map that can be switched off or filled up.
class FakeStorage : public PageStorage {
 public:
  std::map<std::string, std::string> items_;
  bool readable = true;
  bool full = false;

  std::optional<Items> items(std::string_view prefix) const override {
    if (!readable) return std::nullopt;
    Items out;
    // The prefix has to match at the start of the key, and the full key is returned with the
    // prefix still on it.
    for (const auto& [k, v] : items_)
      if (k.rfind(prefix, 0) == 0) out.emplace_back(k, v);
    return out;
  }
  bool setItem(std::string_view key, std::string_view value) override {
    if (full) return false;
    items_[std::string(key)] = std::string(value);
    return true;
  }
  bool removeItem(std::string_view key) override {
    if (full) return false;  // a storage that refuses everything
    items_.erase(std::string(key));
    return true;
  }
};

class PageStorageStore : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::PlatformLog::setSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      if (level == engine::LogLevel::Warning) warnings_.emplace_back(text);
    });
  }
  // The sink installed in SetUp captures this fixture, so it must be replaced before the fixture
  // and its warnings_ are destroyed.
  void TearDown() override { engine::PlatformLog::setSink(previous_); }

  FakeStorage storage_;
  std::vector<std::string> warnings_;
  engine::PlatformLog::Sink previous_;
};

TEST_F(PageStorageStore, EachRecordIsOneItemUnderThePrefix) {
  storage_.items_ = {{"crunchpup/GameSession", R"({"currentScore":3})"}, {"other-app/GameSession", "theirs"},
                     {"crunchpup/", "a key with no name"}};
  PageStorageKeyValueStore store(storage_);
  EXPECT_EQ(store.get("GameSession"), R"({"currentScore":3})");
  // The item "crunchpup/" has nothing left after its prefix, and it must not turn up as a record
  // with an empty name.
  EXPECT_FALSE(store.has(""));

  store.set("Settings", R"({"language":"ja"})");
  store.set("GameSession", R"({"currentScore":4})");
  EXPECT_EQ(storage_.items_["crunchpup/Settings"], R"({"language":"ja"})");
  EXPECT_EQ(storage_.items_["crunchpup/GameSession"], R"({"currentScore":4})");
  store.remove("Settings");
  EXPECT_EQ(storage_.items_.count("crunchpup/Settings"), 0u);
  EXPECT_EQ(storage_.items_["other-app/GameSession"], "theirs");

  // The next visit reads what this one wrote.
  PageStorageKeyValueStore next(storage_);
  EXPECT_EQ(next.get("GameSession"), R"({"currentScore":4})");
  EXPECT_FALSE(next.has("Settings"));
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(PageStorageStore, AStorageThatCannotBeReadKeepsTheRunInMemoryWithOneWarning) {
  storage_.readable = false;
  PageStorageKeyValueStore store(storage_);
  store.set("GameSession", "1");
  store.set("GameSession", "2");
  store.remove("Other");
  EXPECT_EQ(store.get("GameSession"), "2");
  // Only reading is switched off here and setItem would still succeed, so an empty map shows that
  // the store did not write at all.
  EXPECT_TRUE(storage_.items_.empty());  // nothing is written where nothing could be read
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("memory"), std::string::npos) << warnings_[0];
  EXPECT_FALSE(store.persisting());
}

TEST_F(PageStorageStore, AFullStorageKeepsSavesInMemoryAndTakesTheNextThatFits) {
  PageStorageKeyValueStore store(storage_);
  storage_.full = true;
  store.set("GameSession", "1");
  store.set("Settings", "x");
  store.remove("Settings");
  EXPECT_EQ(store.get("GameSession"), "1");
  // Two saves and a removal met the full storage, yet only one warning may appear.
  EXPECT_EQ(warnings_.size(), 1u);
  EXPECT_FALSE(store.persisting());

  storage_.full = false;
  // A refused write must not stop later ones: this save has to reach the storage and adds no
  // second warning.
  store.set("GameSession", "2");
  EXPECT_EQ(storage_.items_["crunchpup/GameSession"], "2");
  EXPECT_EQ(warnings_.size(), 1u);
}

}  // namespace
