/*
 * Steps the spring toward its target at the fixed rate, then each frame blends the stepped state
 * into the value others read.
 */
#include "game/visitors/otter/otter_gauge.h"

#include "engine/core/World.h"
#include "game/display/InterpolationTime.h"
#include "game/display/SpringStateUtils.h"

void otter_gauge::fixedUpdate() {
  springState.targetPos = target;
  SpringStateUtils::Step(springState, spring, world().time().fixedDeltaTime);
}

void otter_gauge::update() {
  value_ = SpringStateUtils::Interpolate(springState, InterpolationTime::lerp(world().time()));
}
