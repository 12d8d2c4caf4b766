#pragma once
// Shakes its node for a while when it first wakes (the ending's UFO or buddha arriving).
#include "engine/core/Component.h"

class score_shake : public engine::Component {
  CP_COMPONENT(score_shake)

 public:
  static constexpr float kDuration = 7, kStrength = 0.05f, kRandomness = 90;
  static constexpr int kVibrato = 15;

  void awake() override;
};
