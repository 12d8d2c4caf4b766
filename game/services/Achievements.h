#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/records/AdvancedDebug.h"
#include "game/services/IAchievementsBackend.h"

// The game's one door to the achievements service. Every call is dropped while the backend
// is absent, disabled or not yet initialized; nothing is queued, because the conditions that
// unlock are evaluated every frame and so are met again once the service is ready.
class Achievements : public engine::Component {
  CP_COMPONENT(Achievements)
 public:
  inline static const AdvancedDebug DebugAchievements{"Achievements", AdvancedDebug::Mode::RuntimeOnly};
  inline static const AdvancedDebug DebugStats{"Stats", AdvancedDebug::Mode::Disabled};
  // The first one created; later ones stay inert.
  inline static Achievements* instance = nullptr;

  // Attached by the platform integration before the component wakes; not owned.
  IAchievementsBackend* backend = nullptr;

  // Heard after an achievement was handed to the backend as newly unlocked (the toast).
  engine::ui::UiEvent<std::string_view> unlocked;

  bool initialized() const;
  // False while the service cannot answer.
  bool IsAchievementUnlocked(std::string_view id) const { return usable() && backend->IsAchievementUnlocked(id); }
  void UnlockAchievement(std::string_view id);
  void ClearAchievement(std::string_view id);
  std::int32_t GetStat(std::string_view id) const;
  void SetStat(std::string_view id, std::int32_t value);
  void SetStat(std::string_view id, float value);
  void ClearAll();

  void awake() override;
  void onDestroy() override;

 private:
  bool usable() const { return backend && backend->enabled() && backend->initialized(); }
  template <class V>
  void setStat(std::string_view id, V value);
};
