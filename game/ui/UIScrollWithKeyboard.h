#pragma once
#include "engine/core/Component.h"

// In keyboard mode the up and down arrows scroll the scroll view on this node: its velocity
// eases toward scrollSpeed content units per second and its own inertia moves the content.
class UIScrollWithKeyboard : public engine::Component {
  CP_COMPONENT(UIScrollWithKeyboard)
 public:
  float scrollSpeed = 10;
  void update() override;
};
