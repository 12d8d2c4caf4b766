#pragma once
#include "engine/core/Component.h"

// Base of the many small widgets that do one step when they are enabled and again every
// frame, so what they show is right from the first drawn frame.
class StepEveryFrame : public engine::Component {
 public:
  void onEnable() override { step(); }
  void update() override { step(); }

 protected:
  virtual void step() = 0;
};
