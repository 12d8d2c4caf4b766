#pragma once
// Sheep A waits at the mat's edge and answers the button with its own animation until sheep
// B, which walks in beside it, has started its sit-ups; then it leaves.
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

  void awake() override;
  void update() override;
};
