#pragma once
#include "engine/core/Component.h"

// The mouse cursor shows in pointer mode and hides in keyboard mode, where it would only sit
// over the game.
class CursorManager : public engine::Component {
  CP_COMPONENT(CursorManager)
 public:
  void update() override;
};
