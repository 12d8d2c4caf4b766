#pragma once
// The bear's data. Its rules (mirroring the dog's bear states) are still to come; the node
// draws nothing yet.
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
};
