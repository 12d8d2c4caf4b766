#pragma once
#include "engine/core/Component.h"

// The root of a dialog. When shown it settles its layout at once (twice, so nested
// self-sizing elements agree) and again in the next layout pass, so it never shows half-built.
class UIDialog : public engine::Component {
  CP_COMPONENT(UIDialog)
 public:
  static constexpr int kFrameOrder = 2300;
  void onEnable() override;
};
