#pragma once
// A sheep that only does sit-ups with the button, as sheep B does once it has arrived, with
// no walk-in.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class hitsuji_controller : public engine::Component {
  CP_COMPONENT(hitsuji_controller)

 public:
  engine::Ref<engine::AnimationController> animator;

  void awake() override;
  void update() override;
};
