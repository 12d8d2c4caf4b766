#pragma once
#include "game/ui/ActivationCondition.h"

// For a newly unlocked visitor only: holds once `delay` seconds have passed since it was
// enabled (with `inverse`: until then). For any other visitor it restricts nothing.
class CharacterDelayNewlyUnlockedActive : public ActivationCondition {
  CP_COMPONENT(CharacterDelayNewlyUnlockedActive)
 public:
  float time = 0;
  bool inverse = false;
  float delay = 1;

 protected:
  bool holds() override;
  void restart() override { time = 0; }
  void advance(float dt) override { time += dt; }
};
