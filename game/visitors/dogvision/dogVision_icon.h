#pragma once
// The dog vision's blinking icon: visible for the first half of every second.
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class dogVision_icon : public engine::Component {
  CP_COMPONENT(dogVision_icon)

 public:
  float count = 0;
  engine::Ref<engine::SpriteRenderer> sprite;

  void awake() override;
  void update() override;
};
