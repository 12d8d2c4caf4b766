/*
 * Records the current UTC time as the last review request, unless the recorded one is less than 24
 * hours old.
 */
#include "game/services/RequestReviewOnDisable.h"

#include <chrono>

#include "engine/core/World.h"
#include "game/records/PlatformData.h"
#include "game/records/WallClock.h"

void RequestReviewOnDisable::onDisable() {
  const WallClock* clock = world().tryService<WallClock>();
  // The world's clock comes first, so a run can supply its own time; otherwise the system clock is
  // used.
  const DateTime now = DateTime::fromUtc((clock ? *clock : WallClock::system()).now());
  const DateTime last = PlatformData::lastReviewDateTime();
  if (now.sinceEpoch() < last.sinceEpoch() + std::chrono::hours(24)) return;
  PlatformData::lastReviewDateTime(now);
}
