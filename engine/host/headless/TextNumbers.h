#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Strict number reading for the host's options and input scripts: the whole text must be the
// number, so "10s" or "1e" are rejected rather than read as a prefix. Numbers are plain
// decimals ("-1.5", ".25", "2e3"): hexadecimal, "inf" and "nan" are not numbers here.
std::optional<double> parseFiniteNumber(std::string_view text);
// Any 64-bit signed value, with an optional "-".
std::optional<std::int64_t> parseInteger(std::string_view text);
// Any 64-bit unsigned value, digits only.
std::optional<std::uint64_t> parseUnsigned(std::string_view text);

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
