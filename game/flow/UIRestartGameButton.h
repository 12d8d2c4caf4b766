#pragma once
#include "engine/core/Component.h"

// Restarts the game when clicked: the next start-up pass folds the unfinished session's
// count and time into the totals and starts a new session at the title screen.
class UIRestartGameButton : public engine::Component {
  CP_COMPONENT(UIRestartGameButton)
 public:
  static constexpr int kFrameOrder = 100;
  void update() override;
};
