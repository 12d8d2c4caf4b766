#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Awards "automatic_situps" for 50 automatic sit-ups watched without a press. The state
// hook `autoSitups_counter` raises the count; any press starts it again.
class achievement_automatic_situps : public engine::Component {
  CP_COMPONENT(achievement_automatic_situps)

 public:
  static constexpr std::int32_t kTarget = 50;
  // The first live instance: a later one leaves it in place.
  static achievement_automatic_situps* instance;

  std::int32_t autoSitupsCount = 0;

  void awake() override;
  void update() override;
  void onDestroy() override;
};
