#pragma once
#include <string>

#include "game/ui/ActivationCondition.h"

// Holds while achievement `id` is unlocked (with `unlocked` false: while it is not yet). An
// achievements service that is not ready counts as nothing unlocked.
class AchievementUnlockedActive : public ActivationCondition {
  CP_COMPONENT(AchievementUnlockedActive)
 public:
  std::string id;
  bool unlocked = true;

 protected:
  bool holds() override;
};
