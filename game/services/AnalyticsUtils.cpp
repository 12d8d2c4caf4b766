/*
 * Turns a score into a band number, by table up to the last step and by equal widths beyond it, so
 * that two scores can be compared by band.
 */
#include "game/services/AnalyticsUtils.h"

#include <cmath>

std::int32_t AnalyticsUtils::GetScoreSlot(std::int64_t score) {
  // The steps ascend, so the first one above the score decides: 12 stops at 15 and gives slot 5,
  // while a negative score gives 0.
  for (std::size_t i = 0; i < scoreSteps.size(); ++i)
    if (scoreSteps[i] > score) return static_cast<std::int32_t>(i);
  // Reached only from 2000 up. The width is 2000 - 1000 = 1000, so 3500 gives 18 + floor(1.5) =
  // 19.
  constexpr std::int32_t last = scoreSteps[scoreSteps.size() - 1];
  constexpr std::int32_t width = last - scoreSteps[scoreSteps.size() - 2];
  // Single precision, as the bands were defined.
  return static_cast<std::int32_t>(scoreSteps.size()) +
         static_cast<std::int32_t>(std::floor(static_cast<float>(score - last) / static_cast<float>(width)));
}

bool AnalyticsUtils::SharesScoreSlot(std::int64_t score1, std::int64_t score2) {
  return GetScoreSlot(score1) == GetScoreSlot(score2);
}
