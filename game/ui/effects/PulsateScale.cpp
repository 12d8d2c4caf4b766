/*
 * Turns a sine of the accumulated time into a uniform scale, and sets the scale to 1 when
 * disabled.
 */
#include "game/ui/effects/PulsateScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/World.h"

void PulsateScale::lateUpdate() {
  time += world().time().unscaledDeltaTime;
  // Maps the sine from -1..1 to 0..1. With the defaults the scale starts at 1.25 and peaks at 1.3
  // after 0.125 s.
  const float e = std::clamp((std::sin(2 * std::numbers::pi_v<float> * frequency * time) + 1) / 2, 0.0f, 1.0f);
  const float s = minScale + e * (maxScale - minScale);
  node().localScale = {s, s, s};
}

void PulsateScale::onDisable() { node().localScale = {1, 1, 1}; }
