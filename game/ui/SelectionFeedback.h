#pragma once
#include "engine/core/Component.h"
#include "game/display/FixedUpdateManager.h"
#include "game/display/SpringSettings.h"
#include "game/display/SpringState1D.h"

// Makes the selected element pulse (±amplitude of its scale at `frequency` Hz), fading the pulse
// in and out with a spring as the selection arrives and leaves. It runs on unscaled time in
// fixed steps of its own, so the pause menu pulses while the game stands still.
class SelectionFeedback : public engine::Component {
  CP_COMPONENT(SelectionFeedback)
 public:
  SelectionFeedback() { fixedUpdate.maxStepCount = 10; }

  SpringSettings settings{100, 0.3f};
  SpringState1D springState;
  float frequency = 2;
  float amplitude = 0.02f;
  FixedUpdateManager fixedUpdate;

  void update() override;
};
