#pragma once
// The sheep figure in the dog vision: it does its sit-up with the button, as the view does,
// bleating on the way up and on the way down.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class dogVision_sheep_controller : public engine::Component {
  CP_COMPONENT(dogVision_sheep_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  bool sheepBool_in = true;
  bool sheepBool_out = true;

  void awake() override;
  void update() override;
};
