#pragma once
#include "game/ui/ActivationCondition.h"

// Holds while the player is holding to skip the end film (the node's UIHoldToSkipOutro).
class ActivateIfHolding : public ActivationCondition {
  CP_COMPONENT(ActivateIfHolding)
 public:

 protected:
  bool holds() override;
};
