#pragma once
#include "game/play/InputMode.h"
#include "game/ui/ActivationCondition.h"

// Holds in the wanted input mode.
class ActivateWithInputMode : public ActivationCondition {
  CP_COMPONENT(ActivateWithInputMode)
 public:
  InputMode inputMode = InputMode::Keyboard;

 protected:
  bool holds() override;
};
