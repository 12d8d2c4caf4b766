#pragma once
// Sheep A's data. Its rules (answering the button, leaving once sheep B rests) are still to
// come; the node draws nothing yet.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class hitsuji_addA_controller : public engine::Component {
  CP_COMPONENT(hitsuji_addA_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hitsuji_B_anim;
  // Switched off while the game is paused.
  bool hitsuji_A_enabled = true;
};
