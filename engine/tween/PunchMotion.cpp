#include "engine/tween/PunchMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchMotion PunchMotion::make(Vec3 strength, float duration, int vibrato, float elasticity) {
  // At least one swing out and one back, or there is no punch to see.
  const int waves = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  return {strength, waves, clamp01(elasticity)};
}

Vec3 PunchMotion::offsetAt(float progress) const {
  const float p = clamp01(progress);
  float swing = std::sin(p * static_cast<float>(halfWaves) * 3.14159265358979323846f);
  if (swing < 0) swing *= elasticity;
  return strength * (swing * (1 - p));
}

}  // namespace engine
