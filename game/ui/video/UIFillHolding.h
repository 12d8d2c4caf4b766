#pragma once
// On an image: fills it as far as the player has held the button to skip the end film.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIFillHolding : public engine::Component {
  CP_COMPONENT(UIFillHolding)

 public:
  engine::Ref<engine::Node> holdProgressObj;  // carries UIHoldToSkipOutro

  void onEnable() override { update(); }
  void update() override;
};
