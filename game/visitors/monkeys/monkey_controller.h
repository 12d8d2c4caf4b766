#pragma once
// A monkey that goes in and out with the dog's sit-up: in at the dog's top, out at its landing.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class monkey_controller : public engine::Component {
  CP_COMPONENT(monkey_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin;  // the dog's

  void awake() override;
  void update() override;
};
