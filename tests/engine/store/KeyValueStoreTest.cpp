/*
 * Runs the same tests against the memory and the file store, so that either can replace the other
 * behind the KeyValueStore interface. A table row supplies a name and a factory; the fixture
 * supplies the folder, and each test builds its store from both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "engine/core/Trace.h"
#include "engine/store/FileKeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"

using testing_store::TempDir;

namespace {

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<engine::KeyValueStore>(const TempDir&, engine::Trace*)> make;
};

// Another row here puts a further store through every test of the contract.
const StoreKind kStoreKinds[] = {
    {"Memory", [](const TempDir&, engine::Trace* trace) { return std::make_unique<engine::MemoryKeyValueStore>(trace); }},
    {"File",
     [](const TempDir& dir, engine::Trace* trace) { return std::make_unique<engine::FileKeyValueStore>(dir.path(), trace); }},
};

class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Created anew for each test, so a file store never starts with another test's values.
  TempDir dir;
};

}  // namespace

TEST_P(KeyValueStoreContract, SetOverwriteAndRemove) {
  auto store = GetParam().make(dir, nullptr);
  EXPECT_FALSE(store->has("Progress"));
  EXPECT_EQ(store->get("Progress"), std::nullopt);
  store->set("Progress", "{\"a\":1}");
  store->set("Settings", "");
  store->set("Progress", "{\"a\":2}");
  EXPECT_EQ(store->get("Progress"), "{\"a\":2}");
  EXPECT_TRUE(store->has("Settings"));  // an empty text is a stored value, not a missing one
  EXPECT_EQ(store->get("Settings"), "");
  store->remove("Progress");
  // Removing a key that was never set has to pass quietly.
  store->remove("never set");
  EXPECT_FALSE(store->has("Progress"));
  EXPECT_TRUE(store->has("Settings"));
}

TEST_P(KeyValueStoreContract, EveryWriteIsTraced) {
  // Declared before the store, which holds a pointer to it, so it is destroyed after the store.
  engine::Trace trace;
  const auto tracePath = dir.path() / "trace.jsonl";
  ASSERT_TRUE(trace.open(tracePath.string()));
  auto store = GetParam().make(dir, &trace);
  store->set("GameSession", "{\"currentScore\":5}");
  store->remove("GameSession");
  // Closed first so that the whole trace is in the file when it is read.
  trace.close();
  EXPECT_EQ(testing_store::readFile(tracePath),
            "{\"f\":0,\"t\":0.0000,\"ev\":\"store\",\"key\":\"GameSession\",\"text\":\"{\\\"currentScore\\\":5}\"}\n"
            "{\"f\":0,\"t\":0.0000,\"ev\":\"store\",\"key\":\"GameSession\",\"removed\":true}\n");
}

// The row's name becomes the ending of the test name, as in SetOverwriteAndRemove/File.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract, ::testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });
