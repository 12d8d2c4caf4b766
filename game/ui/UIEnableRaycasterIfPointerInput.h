#pragma once
#include "engine/core/Component.h"

// The pointer hit-tests the interface of its node's canvas only in pointer mode, so in keyboard
// mode a resting mouse cannot hover or steal the keyboard's selection.
class UIEnableRaycasterIfPointerInput : public engine::Component {
  CP_COMPONENT(UIEnableRaycasterIfPointerInput)
 public:
  void update() override;
};
