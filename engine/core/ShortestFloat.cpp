#include "engine/core/ShortestFloat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace engine {
namespace {

constexpr int kMaxFloatDigits = 9;  // enough for every float to read back exactly

struct Decimal {
  char digits[kMaxFloatDigits + 1] = {};
  int count = 0;
  int exponent = 0;  // of the first digit: value = d.ddd × 10^exponent
};

bool readsBackAs(long long mantissa, int exponent, float value) {
  char text[40];
  std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent);
  return std::strtof(text, nullptr) == value;
}

// The fewest significant digits that read back as `value` (positive, finite, not zero).
// printf rounds correctly, so its digits at a precision are the nearest text of that length;
// next to a power of two the interval that reads back is narrower below the value than above
// it, so the nearest may miss where its neighbour above (or below) still reads back.
Decimal shortestDigits(float value) {
  Decimal d;
  char text[40];
  for (int precision = 1; precision <= kMaxFloatDigits; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    long long mantissa = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
      if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
    int exponent = std::atoi(p + 1);
    const int scale = exponent - (precision - 1);
    long long found = -1;
    for (long long candidate : {mantissa, mantissa + 1, mantissa - 1}) {
      if (candidate > 0 && readsBackAs(candidate, scale, value)) {
        found = candidate;
        break;
      }
    }
    if (found < 0 && precision < kMaxFloatDigits) continue;
    if (found < 0) found = mantissa;
    std::snprintf(text, sizeof text, "%lld", found);
    d.count = static_cast<int>(std::strlen(text));
    std::memcpy(d.digits, text, static_cast<std::size_t>(d.count));
    // A neighbour may carry into one more digit (999 + 1) or drop one (100 - 1).
    d.exponent = scale + d.count - 1;
    break;
  }
  // Trailing zeros are no part of the shortest form (precision 1 may print "1e+01" for 10).
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

int fixedLength(const Decimal& d) {
  if (d.exponent >= d.count - 1) return d.exponent + 1;       // digits, then zeros
  if (d.exponent >= 0) return d.count + 1;                     // a point inside the digits
  return 2 + (-d.exponent - 1) + d.count;                      // "0." zeros digits
}

int scientificLength(const Decimal& d) {
  const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
  const int exponentDigits = magnitude >= 100 ? 3 : 2;
  return d.count + (d.count > 1 ? 1 : 0) + 2 + exponentDigits;  // d[.ddd]e±XX
}

char* writeFixed(char* out, const Decimal& d, float magnitude) {
  if (d.exponent >= d.count - 1) {
    // A whole number in fixed form shows all of its digits, as printf's "%.0f" does: the
    // float 34156552 is "34156552", not its shortest digits "3415655" padded with a zero.
    out += std::snprintf(out, 48, "%.0f", static_cast<double>(magnitude));
  } else if (d.exponent >= 0) {
    std::memcpy(out, d.digits, static_cast<std::size_t>(d.exponent + 1));
    out += d.exponent + 1;
    *out++ = '.';
    std::memcpy(out, d.digits + d.exponent + 1, static_cast<std::size_t>(d.count - d.exponent - 1));
    out += d.count - d.exponent - 1;
  } else {
    *out++ = '0';
    *out++ = '.';
    for (int i = 1; i < -d.exponent; ++i) *out++ = '0';
    std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
    out += d.count;
  }
  return out;
}

char* writeScientific(char* out, const Decimal& d) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    std::memcpy(out, d.digits + 1, static_cast<std::size_t>(d.count - 1));
    out += d.count - 1;
  }
  const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
  out += std::snprintf(out, 8, "e%c%02d", d.exponent < 0 ? '-' : '+', magnitude);
  return out;
}

}  // namespace

char* writeShortestFloat(char* first, char* last, float value) {
  (void)last;  // 32 bytes hold the longest form: fixed is chosen only when it is the shorter
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  if (std::isnan(value)) return static_cast<char*>(std::memcpy(out, "nan", 3)) + 3;
  const float magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return static_cast<char*>(std::memcpy(out, "inf", 3)) + 3;
  if (magnitude == 0) {
    *out++ = '0';
    return out;
  }
  const Decimal d = shortestDigits(magnitude);
  return fixedLength(d) <= scientificLength(d) ? writeFixed(out, d, magnitude) : writeScientific(out, d);
}

}  // namespace engine
