#pragma once
#include "engine/core/Component.h"

// On a back-to-game button: points the button's UIChangeStateOnClick at the in-game screen
// shown last, so the button returns to whichever one that was.
class UIBackToGameTargetState : public engine::Component {
  CP_COMPONENT(UIBackToGameTargetState)
 public:
  static constexpr int kFrameOrder = 2150;

  void onEnable() override { apply(); }
  void update() override { apply(); }

 private:
  void apply();
};
