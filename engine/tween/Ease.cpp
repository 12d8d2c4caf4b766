#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float inElastic(float t) {
  if (t <= 0 || t >= 1) return t;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// The three shapes of one family from its ease-in curve: out is the in curve mirrored, in-out
// runs the in curve on the first half and the out curve on the second. Deriving them keeps every
// in-out curve symmetric about (0.5, 0.5) by construction.
template <class In>
float family(int shape, float t, In in) {
  switch (shape) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const int index = static_cast<int>(ease);
  if (index == 0) return t;
  const int shape = (index - 1) % 3;
  switch ((index - 1) / 3) {
    case 0: return family(shape, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
    case 1: return family(shape, t, [](float x) { return x * x; });
    case 2: return family(shape, t, [](float x) { return x * x * x; });
    case 3: return family(shape, t, [](float x) { return x * x * x * x; });
    case 4: return family(shape, t, inBack);
    case 5: return family(shape, t, inElastic);
    default: return family(shape, t, [](float x) { return 1 - outBounce(1 - x); });
  }
}

const char* easeName(Ease ease) {
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
      "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",
      "InOutQuart", "InBack",   "OutBack",    "InOutBack",    "InElastic", "OutElastic",
      "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
  const int index = static_cast<int>(ease);
  return index >= 0 && index < kEaseCount ? kNames[index] : "?";
}

}  // namespace engine
