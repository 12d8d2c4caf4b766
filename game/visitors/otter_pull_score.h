#pragma once
// The otter's pull score. Its rule (adding the gauge's movement) is still to come.
#include "engine/core/Component.h"

class otter_pull_score : public engine::Component {
  CP_COMPONENT(otter_pull_score)

 public:
  static constexpr int kFrameOrder = -8;

  // Never reset; the count adds the smallest whole number not below it.
  double cumulativePullCount = 0;
  float prevGaugeValue = 0;
};
