#pragma once
#include "engine/core/Math.h"

namespace engine {

// The value an eased fraction `e` puts between `a` and `b`: exact at both ends, so a finished
// tween leaves exactly its end value.
inline float between(float a, float b, float e) { return e == 1 ? b : a + (b - a) * e; }
inline Vec3 between(Vec3 a, Vec3 b, float e) { return e == 1 ? b : lerp(a, b, e); }

}  // namespace engine
