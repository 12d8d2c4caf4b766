#pragma once
#include <string>

#include "game/localization/StepEveryFrame.h"

// Shrinks an element in one language (long Japanese lines, say) and leaves it at 1 in the others.
class UIScaleIfLanguageMatches : public StepEveryFrame {
  CP_COMPONENT(UIScaleIfLanguageMatches)
 public:
  std::string language;
  float scale = 0.8f;

 protected:
  void step() override;
};
