#pragma once
#include "game/ui/ActivationCondition.h"

// A condition that blinks: holds for the first half of every period of 1 / frequency seconds
// of unscaled time since it was enabled.
class UIBlinkGroup : public ActivationCondition {
  CP_COMPONENT(UIBlinkGroup)
 public:
  float frequency = 1;
  float time = 0;

 protected:
  bool holds() override;
  void restart() override { time = 0; }
  void advance(float dt) override { time += dt; }
};
