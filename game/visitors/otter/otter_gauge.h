#pragma once
// The otter's spring gauge: a critically damped spring stepped at the fixed step toward the
// target the pull rules set, read between steps so it moves smoothly at any frame rate. Its
// value is what the pull scores and what the gauge widget shows.
#include "engine/core/Component.h"
#include "game/display/SpringSettings.h"
#include "game/display/SpringState1D.h"

class otter_gauge : public engine::Component {
  CP_COMPONENT(otter_gauge)

 public:
  static constexpr int kFrameOrder = -9;

  float target = 0;
  SpringState1D springState;
  // The stiffness is rewritten every frame by the pull rules.
  SpringSettings spring{100, 1};
  float min = 0;
  float max = 100;

  float value() const { return value_; }

  void fixedUpdate() override;
  void update() override;

 private:
  float value_ = 0;
};
