/*
 * With the last step at 1.00 s, a step of 0.02 s and a frame at 1.015 s the result is 0.75.
 */
#include "game/display/InterpolationTime.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

float InterpolationTime::lerp(const engine::Time& time) {
  const float prev = time.fixedTime;
  const float next = prev + time.fixedDeltaTime;
  if (next == prev) return 0;
  return engine::clamp01((time.time - prev) / (next - prev));
}
