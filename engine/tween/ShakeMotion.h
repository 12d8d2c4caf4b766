#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A shake: the value jumps between random offsets, each roughly opposite the last (off by up
// to `randomness` degrees), and comes back to the start at the end. Offsets lie in the x-y
// plane: the world is drawn in 2D, and a z offset would only disturb the drawing order.
//
// Every offset follows from `seed` and its index, so the motion can be evaluated at any time
// without storing a list of offsets; one draw from the world's random source per shake keeps
// runs with the same seed identical.
struct ShakeMotion {
  Vec3 strength;
  int shakes = 1;
  float randomness = 90;
  std::uint32_t seed = 0;
  bool fadeOut = true;

  // `vibrato` is shakes per second.
  static ShakeMotion make(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                          std::uint32_t seed);
  Vec3 offsetAt(float progress) const;

 private:
  Vec3 keyOffset(int index) const;
};

}  // namespace engine
