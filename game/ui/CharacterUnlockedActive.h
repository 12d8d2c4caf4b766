#pragma once
#include "game/ui/ActivationCondition.h"

// Holds when the node's visitor (its Character) has been unlocked.
class CharacterUnlockedActive : public ActivationCondition {
  CP_COMPONENT(CharacterUnlockedActive)
 public:

 protected:
  bool holds() override;
};
