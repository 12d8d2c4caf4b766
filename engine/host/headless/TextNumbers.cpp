#include "engine/host/headless/TextNumbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

std::optional<double> parseFiniteNumber(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.front() == '+') return std::nullopt;
  // strtod needs a terminated string; this runs while parsing, never in the frame.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i == text.size() || text.size() - i > 18) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    char ch = text[i];
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return negative ? -value : value;
}

std::int64_t framesCovering(double seconds, double dt) {
  if (seconds <= 0 || dt <= 0) return 0;
  return static_cast<std::int64_t>(std::ceil(seconds / dt - 1e-6));
}

}  // namespace engine
