#pragma once
#include "engine/core/Math.h"

namespace engine {

// A punch: the value is kicked by `strength`, swings back and forth with a decaying amplitude
// and settles exactly where it started. `elasticity` (0..1) is how far the back swings go past
// the start, as a fraction of the forward ones.
struct PunchMotion {
  Vec3 strength;
  int halfWaves = 2;
  float elasticity = 1;

  // `vibrato` is swings per second, as the callers of a punch think of it.
  static PunchMotion make(Vec3 strength, float duration, int vibrato, float elasticity);
  Vec3 offsetAt(float progress) const;
};

}  // namespace engine
