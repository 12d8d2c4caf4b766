#pragma once
// The dog's golden aura once the buddha has been found.
#include "engine/core/MethodTable.h"
#include "game/visitors/newdogs/DogAuraFade.h"

class aura_dog_controller : public DogAuraFade {
  CP_COMPONENT(aura_dog_controller)

 public:
  void appear() { bo = true; }

  void start() override;

  CP_METHODS(aura_dog_controller, CP_METHOD(aura_dog_controller, appear))
};
