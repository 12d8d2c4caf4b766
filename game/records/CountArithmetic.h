#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Counts and totals of sit-ups as the records keep them. No play comes near kMaxCount (2^62;
// at ten sit-ups a second it takes over ten billion years), so a stored count beyond it is
// damage: the records refuse it at load like any damaged member. Sums are clamped to the
// same range, so that what they store is always readable again and the schedule's own
// "count + n" arithmetic keeps a quarter of the 64-bit range as headroom.
namespace counts {

inline constexpr std::int64_t kMaxCount = std::int64_t{1} << 62;

// a + b, clamped to [-kMaxCount, kMaxCount]; a and b may be any 64-bit values.
inline std::int64_t add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? kMaxCount : -kMaxCount;
  return std::clamp(sum, -kMaxCount, kMaxCount);
}

// a + b seconds, kept finite: an infinite total would be stored as text no reader takes.
inline float addSeconds(float a, float b) {
  const float sum = a + b;
  constexpr float kMax = std::numeric_limits<float>::max();
  return sum > kMax ? kMax : sum < -kMax ? -kMax : sum;
}

// n + 1 for a 32-bit tally (finishes), stopping at its largest value instead of wrapping.
inline std::int32_t next(std::int32_t n) { return n == std::numeric_limits<std::int32_t>::max() ? n : n + 1; }

}  // namespace counts

// Marks a record field as a count in visitFields: v(name, field, CountField{}). Readers
// refuse stored values beyond counts::kMaxCount; writers write it as any integer.
struct CountField {};
