#pragma once
#include "engine/core/Component.h"

// A language button: a click stores the node's language as the player's choice, if that
// language is offered. The language decision takes it up in the next frame.
class UISetLanguageButton : public engine::Component {
  CP_COMPONENT(UISetLanguageButton)
 public:
  static constexpr int kFrameOrder = 100;

  void update() override;
};
