/*
 * Converts between calendar fields, ISO text and a signed count of ticks from 1970. Parsing checks
 * the ranges, builds the local time with fromCivil and then takes off the zone offset; printing
 * splits the ticks by floored division and turns the day number back into a date. Both directions
 * rest on the same pair of day-number functions.
 */
#include "game/records/DateTime.h"

#include <cstdio>

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back (the
// well-known era-based conversion; valid for every year the text form can hold).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the year before, so a leap day is the last day of its
  // year. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 is 719468, and the result is day 0.
  y -= m <= 2;
  // C++ division truncates towards zero; taking off 399 first makes it floor for negative years,
  // which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month, day;
};

Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365; without these terms the last days of a cycle
  // would spill into the next year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 10 and 11 are January and February, which belong to the next
  // civil year.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

int daysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must already be 1 to 12, since it indexes the table.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds down where plain division rounds towards zero: -1 by 10,000,000 gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads the text left to right; every step fails without moving past what it could not read.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool atEnd() const { return pos_ == text_.size(); }
  bool take(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool peekAny(std::string_view chars) const { return !atEnd() && chars.find(text_[pos_]) != std::string_view::npos; }
  bool digits(int count, int& value) {
    // pos_ never passes the end, so this subtraction cannot wrap.
    if (text_.size() - pos_ < static_cast<std::size_t>(count)) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
      char c = text_[pos_ + static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    // Position and value change only once all the digits have been read.
    pos_ += static_cast<std::size_t>(count);
    value = v;
    return true;
  }
  // A fraction of a second of one or more digits, in ticks; digits past the seventh are dropped.
  bool fraction(std::int64_t& ticks) {
    // The first digit is worth a tenth of a second, so "5" gives 5,000,000 ticks. After seven
    // digits the scale is 0, and further digits are consumed but add nothing.
    std::int64_t scale = kTicksPerSecond / 10;
    ticks = 0;
    std::size_t start = pos_;
    while (!atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      ticks += (text_[pos_] - '0') * scale;
      scale /= 10;
      ++pos_;
    }
    return pos_ > start;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

DateTime DateTime::fromUtc(std::chrono::system_clock::time_point moment) {
  // Floor, not truncation, so that moments before 1970 also round to the earlier tick.
  return {std::chrono::floor<Ticks>(moment.time_since_epoch()), Kind::Utc};
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, std::int64_t ticks,
                             Kind kind) {
  // Nothing is range-checked here; parse does that before it calls.
  std::int64_t seconds = daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return {Ticks(seconds * kTicksPerSecond + ticks), kind};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  Cursor in(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t ticks = 0;
  if (!in.digits(4, year) || !in.take('-') || !in.digits(2, month) || !in.take('-') || !in.digits(2, day))
    return std::nullopt;
  // The month is tested before daysInMonth uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  Kind kind = Kind::Unspecified;
  int offsetMinutes = 0;
  if (in.take('T')) {
    if (!in.digits(2, hour) || !in.take(':') || !in.digits(2, minute)) return std::nullopt;
    if (in.take(':')) {
      if (!in.digits(2, second)) return std::nullopt;
      // Once a separator is taken, at least one digit must follow.
      if ((in.take('.') || in.take(',')) && !in.fraction(ticks)) return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (in.take('Z')) {
      kind = Kind::Utc;
    } else if (in.peekAny("+-")) {
      const int sign = in.take('-') ? -1 : 1;
      // take('-') has already consumed a minus; a plus is still waiting here.
      if (sign > 0) in.take('+');
      // +hh:mm, +hhmm or +hh
      int oh = 0, om = 0;
      if (!in.digits(2, oh)) return std::nullopt;
      if (in.take(':')) {
        if (!in.digits(2, om)) return std::nullopt;
      } else if (!in.atEnd() && !in.digits(2, om)) {
        return std::nullopt;
      }
      if (oh > 23 || om > 59) return std::nullopt;
      offsetMinutes = sign * (oh * 60 + om);
      kind = Kind::Utc;
    }
  }
  if (!in.atEnd()) return std::nullopt;
  DateTime local = fromCivil(year, month, day, hour, minute, second, ticks, kind);
  // 10:00+02:00 has an offset of 120 minutes and becomes 08:00 UTC. Without an offset nothing is
  // taken off.
  return DateTime(local.ticks_ - Ticks(std::int64_t{offsetMinutes} * 60 * kTicksPerSecond), kind);
}

std::string DateTime::toIsoString() const {
  const std::int64_t all = ticks_.count();
  const std::int64_t seconds = floorDiv(all, kTicksPerSecond);
  // Never negative, because the seconds were floored: tick -1 is second -1 with fraction
  // 9,999,999, printed as 1969-12-31T23:59:59.9999999.
  const std::int64_t fraction = all - seconds * kTicksPerSecond;
  const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
  const std::int64_t inDay = seconds - days * kSecondsPerDay;
  const Civil date = civilFromDays(days);
  char text[96];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%07lld%s", static_cast<long long>(date.year),
                date.month, date.day, static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60), static_cast<long long>(fraction), kind_ == Kind::Utc ? "Z" : "");
  return text;
}
