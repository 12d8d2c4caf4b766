/*
 * Tests reading and writing of ISO 8601 times, and the review time that PlatformData stores in
 * that form. Parsing turns offsets into UTC and yields nothing for malformed text; writing uses
 * one fixed layout with seven fractional digits. The PlatformData tests go through a RecordWorld,
 * where a stored text is loaded into the record or a new time is saved back to the store.
 */
#include <gtest/gtest.h>

#include "RecordWorld.h"
#include "game/records/DateTime.h"

using testing_records::FixedClock;
using testing_records::RecordWorld;
using Kind = DateTime::Kind;

namespace {
// The ticks are the fraction of the second in units of 100 nanoseconds, so half a second is
// 5000000.
DateTime at(int y, int mo, int d, int h, int mi, int s, std::int64_t ticks, Kind kind) {
  return DateTime::fromCivil(y, mo, d, h, mi, s, ticks, kind);
}
}  // namespace

TEST(DateTime, ParsesIso8601KeepingTheKind) {
  // Short fractions are filled up on the right, so ".5" is 5000000 ticks, and digits after the
  // seventh are cut, not rounded: .123456789 gives 1234567. An offset is subtracted, which can
  // change the date: 00:09:10+09 is 15:09:10 UTC on the day before. Without Z or an offset the
  // kind stays Unspecified.
  const struct {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"2024-05-01T08:09:10.1234567Z", at(2024, 5, 1, 8, 9, 10, 1234567, Kind::Utc)},
      {"2024-05-01T08:09:10.1234567", at(2024, 5, 1, 8, 9, 10, 1234567, Kind::Unspecified)},
      {"2024-05-01T08:09:10Z", at(2024, 5, 1, 8, 9, 10, 0, Kind::Utc)},
      {"2024-05-01T08:09:10.5Z", at(2024, 5, 1, 8, 9, 10, 5000000, Kind::Utc)},
      {"2024-05-01T08:09:10,25Z", at(2024, 5, 1, 8, 9, 10, 2500000, Kind::Utc)},
      {"2024-05-01T08:09:10.123456789Z", at(2024, 5, 1, 8, 9, 10, 1234567, Kind::Utc)},
      {"2024-05-01T08:09", at(2024, 5, 1, 8, 9, 0, 0, Kind::Unspecified)},
      {"2024-05-01", at(2024, 5, 1, 0, 0, 0, 0, Kind::Unspecified)},
      {"2024-05-01T10:09:10+02:00", at(2024, 5, 1, 8, 9, 10, 0, Kind::Utc)},
      {"2024-05-01T06:39:10-0130", at(2024, 5, 1, 8, 9, 10, 0, Kind::Utc)},
      {"2024-05-01T00:09:10+09", at(2024, 4, 30, 15, 9, 10, 0, Kind::Utc)},
      {"2024-02-29T23:59:59Z", at(2024, 2, 29, 23, 59, 59, 0, Kind::Utc)},
      {"1969-12-31T23:59:59.9999999Z", DateTime(DateTime::Ticks(-1), Kind::Utc)},
  };
  for (const auto& c : cases) {
    std::optional<DateTime> parsed = DateTime::parse(c.text);
    // Stops before the empty optional would be dereferenced.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << parsed->toIsoString();
  }
}

TEST(DateTime, RejectsTextThatIsNoDateTime) {
  // Covers dates that do not exist, such as 29 February 2023, hour 24, one-digit fields, a point
  // without digits, trailing text and a T with no time after it.
  for (const char* text : {"", "yesterday", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z", "2024-04-31",
                           "2024-05-01T24:00:00Z", "2024-05-01T08:60:00Z", "2024-05-01T08:09:10Zjunk",
                           "2024-05-01T08:09:10.Z", "2024-5-1", "2024-05-01 08:09:10", "0000-01-01",
                           "2024-05-01T08:09:10+2", "2024-05-01T"})
    EXPECT_EQ(DateTime::parse(text), std::nullopt) << text;
}

TEST(DateTime, WritesSevenFractionalDigitsAndZForUtc) {
  EXPECT_EQ(at(2024, 5, 1, 8, 9, 10, 1234567, Kind::Utc).toIsoString(), "2024-05-01T08:09:10.1234567Z");
  EXPECT_EQ(at(2024, 5, 1, 8, 9, 10, 0, Kind::Unspecified).toIsoString(), "2024-05-01T08:09:10.0000000");
  EXPECT_EQ(DateTime().toIsoString(), "1970-01-01T00:00:00.0000000");
  // One tick before the epoch has to borrow from the whole seconds: it is 23:59:59 plus 9999999
  // ticks of the previous day, not a negative fraction.
  EXPECT_EQ(DateTime(DateTime::Ticks(-1), Kind::Utc).toIsoString(), "1969-12-31T23:59:59.9999999Z");
  EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 9999999, Kind::Utc).toIsoString(), "9999-12-31T23:59:59.9999999Z");
}

TEST(PlatformDataReview, AbsentOrUnreadableTimeReadsAsTheEpoch) {
  for (const char* stored : {"{}", "{\"lastReviewDateTime\":\"\"}", "{\"lastReviewDateTime\":\"last week\"}"}) {
    RecordWorld records;
    // The text is stored before the component is added, so the record finds it when it loads.
    records.store.set("PlatformData", stored);
    records.add<PlatformData>("PlatformData");
    EXPECT_EQ(PlatformData::lastReviewDateTime(), DateTime()) << stored;
    EXPECT_EQ(PlatformData::lastReviewDateTime().kind(), Kind::Unspecified);
  }
}

TEST(PlatformDataReview, WritingRecordsTheCurrentUtcTimeNotTheValueGiven) {
  RecordWorld records;
  FixedClock clock;
  // Whole microseconds, which every standard library's system clock can hold.
  const DateTime moment = at(2024, 5, 1, 8, 9, 10, 1234560, Kind::Utc);
  // The cast to the system clock's own unit loses nothing here, because 1234560 ticks are exactly
  // 123456 microseconds. A last digit other than 0 could be cut and break the comparison with
  // moment.
  clock.moment = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(moment.sinceEpoch()));
  records.world.provide<WallClock>(&clock);
  records.add<PlatformData>("PlatformData");
  // The date in 2001 is deliberately different from the clock's, so the checks below can tell
  // which of the two was recorded.
  PlatformData::lastReviewDateTime(at(2001, 1, 1, 0, 0, 0, 0, Kind::Unspecified));
  EXPECT_TRUE(PlatformData::instance->hasChanged);
  EXPECT_EQ(PlatformData::lastReviewDateTime(), moment);
  PlatformData::instance->Save();
  // The trailing zero of the fraction is kept, as the writer puts out all seven digits.
  EXPECT_EQ(records.store.get("PlatformData"), "{\"lastReviewDateTime\":\"2024-05-01T08:09:10.1234560Z\"}");
}
