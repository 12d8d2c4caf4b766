#pragma once
// The halo behind the dog that a synchronized release calls up once the buddha is found: it
// bursts open ("goko_appear") and half a second later shrinks away ("goko_disappear").
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class goko final : public engine::Component {
  CP_COMPONENT(goko)

 public:
  engine::Ref<engine::AnimationController> anim;
  engine::Ref<engine::SpriteRenderer> sprite;

  void triggerOn();

  void start() override;
  void update() override;

  CP_METHODS(goko, CP_METHOD(goko, triggerOn))
};
