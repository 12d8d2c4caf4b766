#pragma once
#include "engine/core/Math.h"

// One semi-implicit Euler step: the velocity first, then the position with the new velocity,
// which keeps a spring stable at the step lengths the game uses.
class BodySimulation {
 public:
  static void Integrate(float& position, float& velocity, float acceleration, float drag, float dt);
  static void Integrate(engine::Vec2& position, engine::Vec2& velocity, engine::Vec2 acceleration, float drag, float dt);
};
