#pragma once
#include "engine/core/Math.h"
#include "game/display/SpringSettings.h"

class SpringUtils {
 public:
  // −k (x − target) − 2 ζ √(k m) v
  static float GetAcceleration1(const SpringSettings& springSettings, float position, float velocity,
                                float targetPosition, float mass);
  // The same per component, with one damping factor.
  static engine::Vec2 GetAcceleration2(const SpringSettings& springSettings, engine::Vec2 position,
                                       engine::Vec2 velocity, engine::Vec2 targetPosition, float mass);
};
