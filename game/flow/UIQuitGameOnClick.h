#pragma once
#include "engine/core/Component.h"

// Asks the application to quit when clicked; the records are saved by their quit hook.
class UIQuitGameOnClick : public engine::Component {
  CP_COMPONENT(UIQuitGameOnClick)
 public:
  static constexpr int kFrameOrder = 101;
  void update() override;
};
