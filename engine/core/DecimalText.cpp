#include "engine/core/DecimalText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Skips digits from `i`; returns how many there were.
std::size_t digits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i - start;
}

// -?(digits[.digits*] | .digits)([eE][+-]?digits)?
bool isDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t whole = digits(text, i);
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits(text, i);
  }
  if (whole == 0 && fraction == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits(text, i) == 0) return false;
  }
  return i == text.size();
}

// The digits of `text` as an unsigned value no larger than `max`.
std::optional<std::uint64_t> digitsValue(std::string_view text, std::uint64_t max) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : text) {
    if (!isDigit(ch)) return std::nullopt;
    const auto d = static_cast<std::uint64_t>(ch - '0');
    if (value > (max - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

}  // namespace

std::optional<double> parseFiniteNumber(std::string_view text) {
  if (!isDecimal(text)) return std::nullopt;
  // strtod needs a terminated string; this runs while parsing, never in the frame.
  std::string copy(text);
  errno = 0;
  double value = std::strtod(copy.c_str(), nullptr);
  // Underflow to zero or a denormal is a fine small number; overflow is not a number here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
  std::optional<std::uint64_t> magnitude = digitsValue(text, limit);
  if (!magnitude) return std::nullopt;
  if (negative) return *magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int64_t>(*magnitude);
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text) { return digitsValue(text, UINT64_MAX); }

}  // namespace engine
