#pragma once
#include "engine/core/Component.h"

// Shown when the ending is over: asks the in-game screen for the unlock or end screen.
class TriggerEndScreen : public engine::Component {
  CP_COMPONENT(TriggerEndScreen)
 public:
  void onEnable() override;
};
