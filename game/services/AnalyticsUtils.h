#pragma once
#include <array>
#include <cstdint>

// The score scale that keeps "sessionScore" events few: one event per band, not per sit-up.
class AnalyticsUtils {
 public:
  static constexpr std::array<std::int32_t, 18> scoreSteps{0, 1, 2, 5, 10, 15, 20, 25, 30,
                                                            40, 50, 75, 100, 150, 200, 300, 1000, 2000};

  // The index of the first step above `score`; past the last step, one slot per further 1000.
  static std::int32_t GetScoreSlot(std::int64_t score);
  static bool SharesScoreSlot(std::int64_t score1, std::int64_t score2);
};
