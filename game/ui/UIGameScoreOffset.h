#pragma once
#include "game/localization/StepEveryFrame.h"

// Keeps the count centred at the top as it gains digits: left by a digit's width while it has
// one digit, by half a width while it has two.
class UIGameScoreOffset : public StepEveryFrame {
  CP_COMPONENT(UIGameScoreOffset)
 public:
  float oneDigitWidth = 84.8f;

 protected:
  void step() override;
};
