#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "game/play/DogSpriteOrder.h"

// Keeps the dog's sprite in front of or behind the elephant in the automatic elephant
// phases, as hukkin_02 does outside automatic mode. Disabled until the schedule enables it.
class hukkin_OrderAdjust_inAutomaticMode : public engine::Component {
  CP_COMPONENT(hukkin_OrderAdjust_inAutomaticMode)

 public:
  engine::AnimationController* animator = nullptr;  // the own node's

  void awake() override;
  void update() override;

 private:
  DogSpriteOrder spriteOrder_;
};
