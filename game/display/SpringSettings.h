#pragma once

// A damped spring: stiffness k and damping ratio ζ (1 is critical: the fastest approach
// without overshoot).
struct SpringSettings {
  float spring = 0;
  float dampingRatio = 0;
};
