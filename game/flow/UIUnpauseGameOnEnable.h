#pragma once
#include "engine/core/Component.h"

// On a play screen: the game runs while the screen is shown and pauses when it is left.
class UIUnpauseGameOnEnable : public engine::Component {
  CP_COMPONENT(UIUnpauseGameOnEnable)
 public:
  void onEnable() override;
  void onDisable() override;
};
