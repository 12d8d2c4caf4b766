#pragma once
#include "game/ui/ActivationCondition.h"

// Holds while the node's visitor (its Character) is newly unlocked.
class CharacterNewlyUnlockedActive : public ActivationCondition {
  CP_COMPONENT(CharacterNewlyUnlockedActive)
 public:

 protected:
  bool holds() override;
};
