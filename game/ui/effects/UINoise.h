#pragma once
#include "engine/core/Component.h"

// A jitter of position, turn and size drawn from smooth noise on unscaled time, scaled by
// `fade` (UINoiseIfActive fades it in and out). Each appearance takes another path.
class UINoise : public engine::Component {
  CP_COMPONENT(UINoise)
 public:
  static constexpr int kFrameOrder = 2150;

  bool useRotation = true;
  float rotationAmplitude = 5;  // degrees
  bool useTranslation = true;
  float translationAmplitude = 10;  // interface units
  bool useScale = false;
  float scaleAmplitude = 0.1f;
  float frequency = 1;
  float fade = 1;
  float t = 0;
  float random = 0;

  void update() override;
  void onDisable() override;
};
