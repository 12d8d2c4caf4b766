#pragma once
#include "engine/core/Math.h"

// SpringState1D in two dimensions (the camera's position).
struct SpringState2D {
  engine::Vec2 targetPos;
  engine::Vec2 position;
  engine::Vec2 velocity;
  engine::Vec2 prevPosition;
  engine::Vec2 prevVelocity;
};
