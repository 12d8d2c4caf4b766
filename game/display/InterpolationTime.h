#pragma once

namespace engine {
struct Time;
}

// How far the displayed frame has come into the current fixed step, for drawing springs
// between their steps.
class InterpolationTime {
 public:
  // (frame time − last fixed step) / step length, clamped to [0, 1]; 0 for a zero-length step.
  static float lerp(const engine::Time& time);
};
