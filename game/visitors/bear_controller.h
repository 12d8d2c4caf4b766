#pragma once
// The bear mirrors the dog's bear states onto its own animation: it comes in when the dog
// starts its bear phase and stays until the dog ends it. In automatic mode it waits in its
// automatic state until the dog's hook asks it to start, once.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class bear_controller : public engine::Component {
  CP_COMPONENT(bear_controller)

 public:
  engine::Ref<engine::AnimationController> hukkin_ani;  // the dog's
  engine::Ref<engine::AnimationController> animator;
  // One-shot request to start the bear in automatic mode, set by a state hook of the dog.
  bool hukkin_bool = false;

  void awake() override;
  void update() override;
};
