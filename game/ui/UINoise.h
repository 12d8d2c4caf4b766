#pragma once
// A jitter of an interface node along smooth noise: it drifts around its place, turns a little
// and, if asked, breathes in scale, all as strong as `fade`. Hidden and shown again, it follows
// another stretch of the noise.
#include "engine/core/Component.h"

class UINoise final : public engine::Component {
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
  float random = 0;  // where on the noise it is

  void update() override;
  void onDisable() override;
};
