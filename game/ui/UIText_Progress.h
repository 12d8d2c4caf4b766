#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

// One long-term value of the progress record, with the running session counted in the totals.
class UIText_Progress : public engine::Component {
  CP_COMPONENT(UIText_Progress)
 public:
  enum class Property : std::int32_t { TotalScore = 0, TotalTime = 1, BestSessionScore = 2, BestSessionTime = 3 };

  Property property = Property::TotalScore;

  // "m:ss"-style play time: mm:ss.fff, with an hours part "h:" in front from one hour on
  // (83.5 s reads 01:23.500, 62 min 3.25 s reads 1:02:03.250). Writes into `buffer`.
  static std::string_view TimeString(float seconds, char (&buffer)[32]);

  void update() override;
};
