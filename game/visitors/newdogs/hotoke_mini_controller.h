#pragma once
// The small buddha that sits by the dog once the buddha has been found; its first showing
// earns "buddha_dog".
#include "engine/core/MethodTable.h"
#include "game/visitors/newdogs/DogAuraFade.h"

class hotoke_mini_controller : public DogAuraFade {
  CP_COMPONENT(hotoke_mini_controller)

 public:
  void appear();

  void start() override;

  CP_METHODS(hotoke_mini_controller, CP_METHOD(hotoke_mini_controller, appear))
};
