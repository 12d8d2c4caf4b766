#pragma once
#include "game/records/DateTime.h"
#include "game/records/PersistentData.h"
#include "game/records/PlatformDataData.h"

// Facts about the platform services kept between runs.
class PlatformData final : public PersistentData<PlatformDataData> {
  CP_COMPONENT(PlatformData)

 public:
  // The stored time with its kind; 1970-01-01 00:00:00 unspecified when none is stored or the
  // text does not parse.
  static DateTime lastReviewDateTime();
  // Records the moment of the call, read from the world's WallClock (the real clock when the
  // world has none); the value handed in is not used.
  static void lastReviewDateTime(const DateTime& ignored);
};
