#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/services/IAchievementsBackend.h"

namespace engine {
struct Time;
class Trace;
}  // namespace engine

// The achievements service of the desktop and headless builds: unlocked ids and stats in
// <data folder>/achievements.json, replaced atomically like the saves (previous file kept as
// achievements.json.bak). It answers every query from memory. Like a platform service it
// takes a moment to start: it reports initialized once kStartupSeconds of unscaled time have
// passed since Init(), so the game's wait for the service is exercised on every start.
//
// An unlock or a clear is written at once; stats change every frame and are written with the
// next unlock or at flush() (the game's quit), since the game recomputes them from its records
// every frame anyway. With an empty folder nothing touches the disk.
class LocalAchievementsBackend final : public IAchievementsBackend {
 public:
  static constexpr const char* kFileName = "achievements.json";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr float kStartupSeconds = 0.2f;

  LocalAchievementsBackend(std::filesystem::path dataFolder, const engine::Time& time, engine::Trace* trace = nullptr);

  bool initialized() const override;
  bool enabled() const override { return true; }
  void Init() override;
  void UnlockAchievement(std::string_view id) override;
  void ClearAchievement(std::string_view id) override;
  bool IsAchievementUnlocked(std::string_view id) const override;
  std::int32_t GetStat(std::string_view id) const override;
  void SetStat(std::string_view id, std::int32_t value) override;
  void SetStat(std::string_view id, float value) override;
  // Stats and achievements alike: the local service keeps nothing after a full reset.
  void ClearAll() override;

  // Writes what changed since the last write.
  void flush();
  const std::filesystem::path& filePath() const { return file_; }

 private:
  struct Stat {
    bool isFloat = false;
    std::int32_t intValue = 0;
    float floatValue = 0;
    bool operator==(const Stat&) const = default;
  };
  void setStat(std::string_view id, Stat value);
  void load();
  void persist();

  std::filesystem::path file_;
  const engine::Time& time_;
  engine::Trace* trace_;
  float initStartedAt_ = -1;
  std::set<std::string, std::less<>> unlocked_;
  std::map<std::string, Stat, std::less<>> stats_;
  std::map<std::string, Stat, std::less<>> writtenStats_;
  bool dirty_ = false;
  bool writeFailing_ = false;
};
