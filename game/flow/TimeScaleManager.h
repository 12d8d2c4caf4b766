#pragma once
#include "engine/core/Component.h"

// Turns the shared pause flag into the engine's time scale: 0 while paused, else 1.
class TimeScaleManager : public engine::Component {
  CP_COMPONENT(TimeScaleManager)
 public:
  void update() override { apply(); }
  // The screens change the flag late in the frame (the screen layer runs at 2000 and later);
  // applying it once more after every update makes the new scale hold from the next frame's
  // delta time on instead of one frame later.
  void lateUpdate() override { apply(); }

 private:
  void apply();
};
