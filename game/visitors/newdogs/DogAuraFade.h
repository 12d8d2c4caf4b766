#pragma once
// What the small buddha and the dog's aura share: both fade in, by a step per frame, one
// second after the dog has passed back to its base look through "game_dog_ke1-0_rev" (the
// third buddha), and both show at once in a scene loaded with the buddha found.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class DogAuraFade : public engine::Component {
 public:
  engine::Ref<engine::AnimationController> hukkin;  // the dog's
  float alpha = 0;
  float r = 255, g = 255, b = 255;
  bool bo = false;  // fading in

  void update() override;

 protected:
  engine::Ref<engine::SpriteRenderer> sprite_;
};
