#pragma once
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// `value` as a float, or nothing when it is not finite or does not round to a finite float:
// converting such a double to float is undefined behaviour, and data files and scripts may
// hold any number. The largest float's shortest text ("3.4028235e+38") reads as a double a
// little above it and still rounds to it, so it is kept.
inline std::optional<float> finiteFloat(double value) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  // Halfway between the largest float and the next power of two: round-to-nearest gives
  // infinity from here on.
  constexpr double kOverflow = kMax + 0x1p103;
  if (!std::isfinite(value) || std::fabs(value) >= kOverflow) return std::nullopt;
  if (std::fabs(value) > kMax) return static_cast<float>(std::copysign(kMax, value));
  return static_cast<float>(value);
}

}  // namespace engine
