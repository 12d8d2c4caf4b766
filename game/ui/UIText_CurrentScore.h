#pragma once
#include "game/localization/StepEveryFrame.h"

// The session count, in the big digits at the top of the in-game screen.
class UIText_CurrentScore : public StepEveryFrame {
  CP_COMPONENT(UIText_CurrentScore)
 protected:
  void step() override;
};
