#pragma once
// The big buddha's aura: it glows up while the buddha glows and fades as the buddha leaves.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class aura_controller : public engine::Component {
  CP_COMPONENT(aura_controller)

 public:
  engine::Ref<engine::AnimationController> hotoke;  // the buddha's
  float alpha = 0;
  float r = 255, g = 255, b = 255;

  void start() override;
  void update() override;

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;
};
