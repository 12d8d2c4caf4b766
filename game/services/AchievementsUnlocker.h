#pragma once
#include "engine/core/Component.h"

// Unlocks, every frame, each achievement that the records already show as earned. Unlocking
// an unlocked one is dropped by Achievements, so re-testing every frame costs only a lookup.
class AchievementsUnlocker : public engine::Component {
  CP_COMPONENT(AchievementsUnlocker)
 public:
  void update() override;
};
