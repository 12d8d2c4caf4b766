#pragma once

// A spring's target and its current and previous fixed step, for display interpolation.
struct SpringState1D {
  float targetPos = 0;
  float position = 0;
  float velocity = 0;
  float prevPosition = 0;
  float prevVelocity = 0;
};
