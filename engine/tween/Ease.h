#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Easing curves: each maps progress 0..1 to an eased fraction that is 0 at 0 and 1 at 1.
// Back and elastic curves leave 0..1 on the way (overshoot); that is their point.
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

const char* easeName(Ease ease);

namespace ease_detail {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

inline float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

inline float inElastic(float t) {
  if (t <= 0 || t >= 1) return t;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

inline float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

enum Shape { In, Out, InOut };

// The three shapes of one family from its ease-in curve: out is the in curve mirrored, in-out
// runs the in curve on the first half and the out curve on the second. Deriving them keeps every
// in-out curve symmetric about (0.5, 0.5) by construction.
template <Shape shape, class InCurve>
float family(float t, InCurve in) {
  if constexpr (shape == In) return in(t);
  if constexpr (shape == Out) return 1 - in(1 - t);
  if constexpr (shape == InOut) return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

inline float inSine(float x) { return 1 - std::cos(x * kPi / 2); }
inline float inQuad(float x) { return x * x; }
inline float inCubic(float x) { return x * x * x; }
inline float inQuart(float x) { return x * x * x * x; }
inline float inBounce(float x) { return 1 - outBounce(1 - x); }

}  // namespace ease_detail

// Calls `f` with the curve of `ease` as a callable of its own type, so that code around the
// call is made once per curve with the curve inlined: one value (evaluateEase), or a run of
// values of one ease with the switch taken once for the run. Curves take progress in (0, 1).
template <class F>
__attribute__((always_inline)) inline decltype(auto) withCurve(Ease ease, F&& f) {
  using namespace ease_detail;
  switch (ease) {
    case Ease::Linear: return f([](float t) { return t; });
    case Ease::InSine: return f([](float t) { return family<In>(t, inSine); });
    case Ease::OutSine: return f([](float t) { return family<Out>(t, inSine); });
    case Ease::InOutSine: return f([](float t) { return family<InOut>(t, inSine); });
    case Ease::InQuad: return f([](float t) { return family<In>(t, inQuad); });
    case Ease::OutQuad: return f([](float t) { return family<Out>(t, inQuad); });
    case Ease::InOutQuad: return f([](float t) { return family<InOut>(t, inQuad); });
    case Ease::InCubic: return f([](float t) { return family<In>(t, inCubic); });
    case Ease::OutCubic: return f([](float t) { return family<Out>(t, inCubic); });
    case Ease::InOutCubic: return f([](float t) { return family<InOut>(t, inCubic); });
    case Ease::InQuart: return f([](float t) { return family<In>(t, inQuart); });
    case Ease::OutQuart: return f([](float t) { return family<Out>(t, inQuart); });
    case Ease::InOutQuart: return f([](float t) { return family<InOut>(t, inQuart); });
    case Ease::InBack: return f([](float t) { return family<In>(t, inBack); });
    case Ease::OutBack: return f([](float t) { return family<Out>(t, inBack); });
    case Ease::InOutBack: return f([](float t) { return family<InOut>(t, inBack); });
    case Ease::InElastic: return f([](float t) { return family<In>(t, inElastic); });
    case Ease::OutElastic: return f([](float t) { return family<Out>(t, inElastic); });
    case Ease::InOutElastic: return f([](float t) { return family<InOut>(t, inElastic); });
    case Ease::InBounce: return f([](float t) { return family<In>(t, inBounce); });
    case Ease::OutBounce: return f([](float t) { return family<Out>(t, inBounce); });
    case Ease::InOutBounce: return f([](float t) { return family<InOut>(t, inBounce); });
  }
  return f([](float t) { return t; });
}

// A curve's value for any progress: held at the ends outside (0, 1).
template <class Curve>
__attribute__((always_inline)) inline float clampedCurve(Curve curve, float t) {
  return t <= 0 ? 0.0f : t >= 1 ? 1.0f : curve(t);
}

// The eased fraction for `t` in [0, 1]; values outside are clamped. Inline: the tween update
// calls it for every tween in every frame.
__attribute__((always_inline)) inline float evaluateEase(Ease ease, float t) {
  return withCurve(ease, [t](auto curve) { return clampedCurve(curve, t); });
}

}  // namespace engine
