/*
 * Supplies the world and the fake backend that the service tests share. ServicesWorld attaches the
 * given backend to an Achievements component, and the fake writes down what the component lets
 * through. Tests then compare its lists, and the log lines of a channel, with exact text. The
 * world doesn't own the backend, which must outlive it.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/records/GameSession.h"
#include "game/records/RecordWorld.h"
#include "game/services/Achievements.h"
#include "game/services/IAchievementsBackend.h"

namespace services_test {

// A service that records what reaches it, with switches for its two readiness flags.
class FakeBackend : public IAchievementsBackend {
 public:
  // Both flags can be flipped in the middle of a test; the component asks through the two getters
  // below.
  bool isInitialized = true;
  bool isEnabled = true;
  int inits = 0;
  std::vector<std::string> calls;
  std::map<std::string, bool, std::less<>> unlocked;
  // Values are kept as text with their type in front, so a test can tell which SetStat overload
  // was used. std::less<> allows lookups by string_view without building a string.
  std::map<std::string, std::string, std::less<>> stats;

  bool initialized() const override { return isInitialized; }
  bool enabled() const override { return isEnabled; }
  void Init() override { ++inits; }
  void UnlockAchievement(std::string_view id) override {
    calls.push_back("unlock " + std::string(id));
    unlocked[std::string(id)] = true;
  }
  void ClearAchievement(std::string_view id) override {
    calls.push_back("clear " + std::string(id));
    unlocked.erase(std::string(id));
  }
  bool IsAchievementUnlocked(std::string_view id) const override {
    auto it = unlocked.find(id);
    return it != unlocked.end() && it->second;
  }
  // The same answer for every id, and never the -1 that the component gives when it can't ask.
  std::int32_t GetStat(std::string_view) const override { return 42; }
  void SetStat(std::string_view id, std::int32_t value) override { stats[std::string(id)] = "int " + std::to_string(value); }
  void SetStat(std::string_view id, float value) override { stats[std::string(id)] = "float " + std::to_string(value); }
  // Only recorded: the unlocked ids and the stats stay as they were.
  void ClearAll() override { calls.push_back("clearAll"); }
};

// The records and one Achievements component attached to `backend` (or to none).
struct ServicesWorld : testing_records::RecordWorld {
  explicit ServicesWorld(IAchievementsBackend* attached) {
    addAll();
    engine::Node& node = world.createNode("Achievements", nullptr, &scene);
    // A component added to an active node would start at once, still without its backend. Kept
    // inactive, it starts at setActive(true) with the pointer already set.
    node.setActive(false);
    achievements = &node.addComponent<Achievements>();
    achievements->backend = attached;
    node.setActive(true);
  }
  void frame(float dt = 1.0f / 60) { world.frame(dt); }
  // Strips the time from each line, since it would differ between runs and exact comparison would
  // fail.
  std::vector<std::string> channelLines(const std::string& channel) const {
    std::vector<std::string> out;
    for (const auto& line : log.lines)
      if (line.channel == channel) out.push_back(testing_records::withoutTime(line.text));
    return out;
  }

  Achievements* achievements = nullptr;
};

}  // namespace services_test
