/*
 * Reads the system clock and splits its time into local hour, minute and second.
 */
#include "game/records/WallClock.h"

#include <ctime>

std::chrono::system_clock::time_point WallClock::now() const { return std::chrono::system_clock::now(); }

WallClock::TimeOfDay WallClock::localTimeOfDay() const {
  // Calls the virtual now(), so a subclass overriding only that also fixes the local time.
  std::time_t t = std::chrono::system_clock::to_time_t(now());
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

const WallClock& WallClock::system() {
  static const WallClock clock;
  return clock;
}
