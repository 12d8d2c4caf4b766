/*
 * Keeps the review time as text, parsed at each read and written from the clock in UTC.
 */
#include "game/records/PlatformData.h"

#include "game/records/WallClock.h"

DateTime PlatformData::lastReviewDateTime() {
  const std::optional<std::string>& text = field(&Data::lastReviewDateTime);
  if (!text) return {};
  return DateTime::parse(*text).value_or(DateTime());
}

void PlatformData::lastReviewDateTime(const DateTime& /*ignored*/) {
  PersistentData& record = live();
  const WallClock* clock = record.world().tryService<WallClock>();
  record.data.lastReviewDateTime = DateTime::fromUtc((clock ? *clock : WallClock::system()).now()).toIsoString();
  // The field was assigned directly, without setField, so the record must be marked here.
  markChanged();
}
