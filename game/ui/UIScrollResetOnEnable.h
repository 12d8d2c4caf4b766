#pragma once
#include "engine/core/Component.h"

// A list opens at its top: the scroll view's content goes back to its start when shown.
class UIScrollResetOnEnable : public engine::Component {
  CP_COMPONENT(UIScrollResetOnEnable)
 public:
  void onEnable() override;
};
