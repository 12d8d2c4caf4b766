#pragma once
#include "engine/core/Component.h"

// While its node is active the mouse cursor shows whatever the input mode (a screen meant for
// the pointer, like the debug menu). It runs after CursorManager, so it wins.
class UIForceShowMouseCursor : public engine::Component {
  CP_COMPONENT(UIForceShowMouseCursor)
 public:
  static constexpr int kFrameOrder = 2100;
  void update() override;
};
