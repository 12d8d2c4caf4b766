#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Strict number reading for the host's options and input scripts: the whole text must be the
// number, so "10s" or "1e" are rejected rather than read as a prefix.
std::optional<double> parseFiniteNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

// Frames of `dt` seconds that cover `seconds`; a tiny tolerance keeps 1 s at 1/60 s at 60
// frames despite rounding.
std::int64_t framesCovering(double seconds, double dt);

}  // namespace engine
