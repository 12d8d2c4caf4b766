#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Strict number reading for command lines and scripts: the whole text must be the number, so
// "10s" or "1e" are rejected rather than read as a prefix. Numbers are plain decimals
// ("-1.5", ".25", "2e3"): hexadecimal, "inf" and "nan" are not numbers here.
std::optional<double> parseFiniteNumber(std::string_view text);
// Any 64-bit signed value, with an optional "-".
std::optional<std::int64_t> parseInteger(std::string_view text);
// Any 64-bit unsigned value, digits only.
std::optional<std::uint64_t> parseUnsigned(std::string_view text);

}  // namespace engine
