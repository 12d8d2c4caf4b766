#pragma once
#include "engine/core/Math.h"
#include "game/display/SpringSettings.h"
#include "game/display/SpringState1D.h"
#include "game/display/SpringState2D.h"

// Advances springs in fixed steps (mass 1, no drag) and reads them between steps.
class SpringStateUtils {
 public:
  static void Step(SpringState1D& state, const SpringSettings& settings, float dt);
  static void Step(SpringState2D& state, const SpringSettings& settings, float dt);
  // Between the previous and the current step; lerp is clamped to [0, 1].
  static float Interpolate(const SpringState1D& state, float lerp);
  static engine::Vec2 Interpolate(const SpringState2D& state, float lerp);
  // At rest on resetPos, as if it had always been there; the target stays.
  static void ResetAtPosition(SpringState1D& state, float resetPos);
  static void ResetAtPosition(SpringState2D& state, engine::Vec2 resetPos);
};
