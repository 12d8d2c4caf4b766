#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A debug button that resets everything, ends the session, restarts the game or draws the
// visitors anew.
class UIDebugActionButton : public engine::Component {
  CP_COMPONENT(UIDebugActionButton)
 public:
  enum class Action : std::int32_t { ResetEverything = 0, FinishSession = 1, RestartGame = 2, RefreshCharacters = 3 };
  Action action = Action::ResetEverything;

  void update() override;
  // Throws std::out_of_range for a value outside Action.
  void perform();
};
