#pragma once
#include <cstdint>

// Fixed steps on a clock of the user's own (unscaled time, say): after PrepareStep for the
// frame, each true DoStep is one step to simulate. At most 11 steps a frame; past that the
// backlog is dropped, so a long stall never turns into a burst of catching up.
class FixedUpdateManager {
 public:
  float deltaTime = 0.02f;
  float fixedTime = 0;
  float time = 0;
  std::int32_t maxStepCount = 10;
  std::int32_t stepCount = 0;

  void PrepareStep(float now, float step) {
    stepCount = 0;
    time = now;
    deltaTime = step;
  }
  bool DoStep() {
    if (stepCount > maxStepCount) {
      fixedTime = time;
      return false;
    }
    if (time < fixedTime + deltaTime) return false;
    ++stepCount;
    fixedTime += deltaTime;
    return true;
  }
};
