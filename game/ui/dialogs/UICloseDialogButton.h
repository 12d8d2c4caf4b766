#pragma once
#include "engine/core/Component.h"

// A click closes the innermost dialog that holds this button.
class UICloseDialogButton : public engine::Component {
  CP_COMPONENT(UICloseDialogButton)
 public:
  static constexpr int kFrameOrder = 100;
  void update() override;
};
