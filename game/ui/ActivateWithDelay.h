#pragma once
#include "game/ui/ActivationCondition.h"

// Holds once `delay` seconds of unscaled time have passed since it was enabled (with
// `inverse`: only until then). Pausing does not stop its clock.
class ActivateWithDelay : public ActivationCondition {
  CP_COMPONENT(ActivateWithDelay)
 public:
  bool inverse = false;
  float delay = 0;
  float time = 0;

 protected:
  bool holds() override;
  void restart() override { time = 0; }
  void advance(float dt) override { time += dt; }
};
