#pragma once
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// `value` as a float, or nothing when it is not finite or lies outside the float's range:
// converting such a double to float is undefined behaviour, and data files and scripts may
// hold any number.
inline std::optional<float> finiteFloat(double value) {
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace engine
