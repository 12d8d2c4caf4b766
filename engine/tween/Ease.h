#pragma once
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

// The eased fraction for `t` in [0, 1]; values outside are clamped.
float evaluateEase(Ease ease, float t);
const char* easeName(Ease ease);

}  // namespace engine
