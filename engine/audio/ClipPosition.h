#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Voice positions are clip frames in 32.32 fixed point. Integer steps make a position exact:
// rendering and merely advancing reach the same value, and the frame a voice ends on does
// not depend on rounding. Clips of up to 2^31 frames (12 hours at 48 kHz) fit.
struct ClipPosition {
  static constexpr int kFractionBits = 32;
  static constexpr double kOne = 4294967296.0;

  static std::int64_t fromFrames(double frames) { return static_cast<std::int64_t>(std::llround(frames * kOne)); }
  static double toFrames(std::int64_t position) { return static_cast<double>(position) / kOne; }
  static std::int64_t wholeFrames(std::int64_t position) { return position >> kFractionBits; }
};

}  // namespace engine
