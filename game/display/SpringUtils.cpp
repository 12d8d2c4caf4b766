/*
 * Adds a pull towards the target, proportional to the distance, and a damping term against the
 * velocity. At the target and at rest the result is zero.
 */
#include "game/display/SpringUtils.h"

#include <cmath>

namespace {
// Spring 100, ratio 1 and mass 1 give 2 * 1 * 10 = 20. The product under the root must not be
// negative, or the result is NaN.
float dampingFactor(const SpringSettings& s, float mass) { return 2 * s.dampingRatio * std::sqrt(s.spring * mass); }
}  // namespace

float SpringUtils::GetAcceleration1(const SpringSettings& springSettings, float position, float velocity,
                                    float targetPosition, float mass) {
  // With spring 100, resting 0.5 beyond the target gives -50, back towards it.
  return -springSettings.spring * (position - targetPosition) - dampingFactor(springSettings, mass) * velocity;
}

engine::Vec2 SpringUtils::GetAcceleration2(const SpringSettings& springSettings, engine::Vec2 position,
                                           engine::Vec2 velocity, engine::Vec2 targetPosition, float mass) {
  const float damping = dampingFactor(springSettings, mass);
  return {-springSettings.spring * (position.x - targetPosition.x) - damping * velocity.x,
          -springSettings.spring * (position.y - targetPosition.y) - damping * velocity.y};
}
