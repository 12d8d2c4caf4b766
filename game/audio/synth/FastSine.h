#pragma once

namespace synth {

// x minus the nearest integer below it, without the library call that floor() becomes on a
// plain x86-64 build (rendering does this several times for every sample).
inline float fract(float x) {
  const float whole = static_cast<float>(static_cast<int>(x) - (x < 0 ? 1 : 0));
  return x - whole;  // 1 for a negative whole number; every caller reads phases, where 1 is 0
}

// sin(2 pi x) for any x, to about 1e-3 (below -60 dB of harmonics).
inline float sinTurns(float x) {
  x = fract(x + 0.5f) - 0.5f;  // [-0.5, 0.5)
  // Parabola through the zeros and the peaks, then one refinement step.
  const float ax = x < 0 ? -x : x;
  const float y = 8.0f * x - 16.0f * x * ax;
  const float ay = y < 0 ? -y : y;
  return 0.225f * (y * ay - y) + y;
}

}  // namespace synth
