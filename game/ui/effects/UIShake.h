#pragma once
#include "engine/core/Component.h"

// A quick rocking turn (±rotationAmplitude / 2 degrees) on unscaled time.
class UIShake : public engine::Component {
  CP_COMPONENT(UIShake)
 public:
  static constexpr int kFrameOrder = 2150;
  float rotationAmplitude = 10;
  float frequency = 10;
  float t = 0;

  void update() override;
  void onDisable() override;
};
