#pragma once
#include <chrono>
#include <string>

#include "engine/core/World.h"
#include "engine/store/LogCapture.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/records/GameSession.h"
#include "game/records/PlatformData.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/records/WallClock.h"

namespace testing_records {

// A memory store that counts the writes it receives.
class CountingStore : public engine::MemoryKeyValueStore {
 public:
  int writes = 0;

 protected:
  void write(std::string_view key, std::string_view text) override {
    ++writes;
    MemoryKeyValueStore::write(key, text);
  }
};

// A clock stopped at one moment.
class FixedClock : public WallClock {
 public:
  std::chrono::system_clock::time_point moment{};
  TimeOfDay timeOfDay{};
  std::chrono::system_clock::time_point now() const override { return moment; }
  TimeOfDay localTimeOfDay() const override { return timeOfDay; }
};

// The smallest world that holds records: a start-up scene and a store.
class RecordWorld {
 public:
  RecordWorld() { world.provide<engine::KeyValueStore>(&store); }

  // Adds a record stored under `key`, as the scene data would: fields first, then creation.
  template <class R>
  R& add(const std::string& key) {
    engine::Node& node = world.createNode(key, nullptr, &scene);
    node.setActive(false);
    R& record = node.addComponent<R>();
    record.fileName = key;
    node.setActive(true);
    return record;
  }
  // The four records under the game's keys.
  void addAll() {
    add<GameSession>("GameSession");
    add<Progress>("Progress");
    add<Settings>("Settings");
    add<PlatformData>("PlatformData");
  }

  testing_store::LogCapture log;  // outlives the world, whose teardown may still log
  CountingStore store;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Startup");
};

// The text of a channel's line without the time in front ("9:05:03 – ").
inline std::string withoutTime(const std::string& line) {
  const std::string dash = " \xE2\x80\x93 ";
  auto at = line.find(dash);
  return at == std::string::npos ? line : line.substr(at + dash.size());
}

}  // namespace testing_records
