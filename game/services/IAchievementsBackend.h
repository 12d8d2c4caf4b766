#pragma once
#include <cstdint>
#include <string_view>

// The platform's achievements and stats service as the game reaches it. Achievements calls
// it only while it is present, enabled and initialized; every call is synchronous from the
// frame and must answer from memory.
class IAchievementsBackend {
 public:
  virtual ~IAchievementsBackend() = default;

  virtual bool initialized() const = 0;
  virtual bool enabled() const = 0;
  virtual void Init() = 0;
  virtual void UnlockAchievement(std::string_view id) = 0;
  virtual void ClearAchievement(std::string_view id) = 0;
  virtual bool IsAchievementUnlocked(std::string_view id) const = 0;
  virtual std::int32_t GetStat(std::string_view id) const = 0;
  virtual void SetStat(std::string_view id, std::int32_t value) = 0;
  virtual void SetStat(std::string_view id, float value) = 0;
  virtual void ClearAll() = 0;
};
