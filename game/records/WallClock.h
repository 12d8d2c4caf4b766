#pragma once
#include <chrono>

// The calendar clock, as opposed to the game's frame time. Log lines and stored dates read it
// through this class so that tests can fix the moment.
class WallClock {
 public:
  struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point now() const;
  // now() in the local time zone.
  virtual TimeOfDay localTimeOfDay() const;

  // The real clock.
  static const WallClock& system();
};
