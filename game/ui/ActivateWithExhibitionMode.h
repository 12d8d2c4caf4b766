#pragma once
#include "game/ui/ActivationCondition.h"

// Holds when exhibition mode is as wanted.
class ActivateWithExhibitionMode : public ActivationCondition {
  CP_COMPONENT(ActivateWithExhibitionMode)
 public:
  bool exhibitionModeEnabled = false;

 protected:
  bool holds() override;
};
