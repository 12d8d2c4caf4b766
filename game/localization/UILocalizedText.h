#pragma once
#include "game/localization/StepEveryFrame.h"

// Puts the node's resolved text into its text widget in the frame it changes, and leaves the
// widget alone otherwise so other code may write into it.
class UILocalizedText : public StepEveryFrame {
  CP_COMPONENT(UILocalizedText)
 public:
  static constexpr int kFrameOrder = 2200;

 protected:
  void step() override;
};
