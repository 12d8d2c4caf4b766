#pragma once
#include "engine/core/Component.h"

// Whether the node's rectangle lies wholly on screen, so a click on a button scrolled or slid
// partly out of view is not taken.
class UIIsVisible : public engine::Component {
  CP_COMPONENT(UIIsVisible)
 public:
  bool isVisible = false;

  void update() override;
};
