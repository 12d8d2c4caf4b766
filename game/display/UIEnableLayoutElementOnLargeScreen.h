#pragma once
#include "engine/core/Component.h"

// Lets the node's layout element count only on a screen taller than `heightThreshold` pixels:
// a spacer that gives a list room to breathe where the picture has the pixels for it, and
// takes nothing from a small window.
class UIEnableLayoutElementOnLargeScreen : public engine::Component {
  CP_COMPONENT(UIEnableLayoutElementOnLargeScreen)
 public:
  float heightThreshold = 1000;

  void update() override;
};
