#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time to a tenth of a microsecond, with its kind: UTC, or unspecified
// (a wall time of no stated zone). The default value is 1970-01-01 00:00:00, unspecified.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc };
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  DateTime() = default;
  DateTime(Ticks sinceEpoch, Kind kind) : ticks_(sinceEpoch), kind_(kind) {}
  static DateTime fromUtc(std::chrono::system_clock::time_point moment);
  // Months and days from 1; `ticks` is the fraction of the second.
  static DateTime fromCivil(int year, int month, int day, int hour, int minute, int second,
                            std::int64_t ticks, Kind kind);

  // ISO 8601 extended format: 2024-05-01, optionally followed by T and hh:mm, :ss, a fraction
  // of the second and a zone (Z, or an offset such as +02:00, which is turned into UTC).
  // Nothing when the text is no such date-time.
  static std::optional<DateTime> parse(std::string_view text);
  // 2024-05-01T08:09:10.1234567, then Z for a UTC time.
  std::string toIsoString() const;

  Ticks sinceEpoch() const { return ticks_; }
  Kind kind() const { return kind_; }
  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  Ticks ticks_{0};
  Kind kind_ = Kind::Unspecified;
};
