#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/records/UIButtonState.h"

namespace ui_test {

// Raises the node's click flag in the next frame, after the flags are cleared: a click as the
// button's input would raise it, for components that read the flag.
class Press : public engine::Component {
  CP_COMPONENT(Press)
 public:
  bool armed = false;
  void update() override {
    if (armed) UIButtonState::require(node()).isClicked = true;
    armed = false;
  }
};

}  // namespace ui_test
