#pragma once
#include "engine/core/Component.h"

// A condition on its node's IsActive: when enabled and every frame (after IsActive has reset
// itself to true, before the activators apply it) it ANDs `holds()` into IsActive.Value.
// Conditions with a clock of their own restart it when enabled and advance it by unscaled
// time, so they keep counting while the game is paused.
class ActivationCondition : public engine::Component {
 public:
  void onEnable() override;
  void update() override;

 protected:
  virtual bool holds() = 0;
  virtual void restart() {}
  virtual void advance(float /*unscaledDeltaTime*/) {}

 private:
  void apply();
};
