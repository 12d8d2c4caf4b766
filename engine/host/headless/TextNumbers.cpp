#include "engine/host/headless/TextNumbers.h"

#include <cmath>

namespace engine {

std::optional<std::int64_t> framesCovering(double seconds, double dt) {
  if (!(seconds > 0) || !(dt > 0)) return 0;
  const double frames = std::ceil(seconds / dt - 1e-6);
  // Compared as doubles: converting a value past the integer's range would be undefined.
  if (!(frames <= static_cast<double>(kMaxRunFrames))) return std::nullopt;
  return static_cast<std::int64_t>(frames);
}

}  // namespace engine
