#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// The dropping stuck to sheep B: it follows the button's sit-ups as the dog's does and goes
// with the dog's dropping (which fades and hides it); in automatic mode it leaves at the top
// of the automatic sit-up.
class bird_poop2_hitsuji : public engine::Component {
  CP_COMPONENT(bird_poop2_hitsuji)
 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> igaguri_anim;  // the dog's (scene data)
  engine::Ref<engine::Node> igaguri;

  void awake() override;
  void update() override;
};
