#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/DecimalText.h"

namespace engine {

// The longest run, in frames, a command line or a script may ask for (about 500 years at
// 60 frames a second): far beyond any real run, and far inside a 64-bit count.
inline constexpr std::int64_t kMaxRunFrames = 1'000'000'000'000;
// The accepted fixed frame times, seconds: a float holds them exactly enough, and the run
// time they add up to stays finite.
inline constexpr double kMinFrameTime = 1e-6;
inline constexpr double kMaxFrameTime = 3600;

// Frames of `dt` seconds that cover `seconds`; a tiny tolerance keeps 1 s at 1/60 s at 60
// frames despite rounding. Nothing when that is more than kMaxRunFrames.
std::optional<std::int64_t> framesCovering(double seconds, double dt);

}  // namespace engine
