#pragma once
#include "engine/core/Component.h"

// Keeps a root canvas at least `minimumWidth` units wide, after the density's scale has been
// applied: on a screen held upright the height alone would leave a menu laid out for a wide
// screen no room across. It only ever shrinks the scale.
class UICanvasMinimumWidth : public engine::Component {
  CP_COMPONENT(UICanvasMinimumWidth)
 public:
  // After UICanvasScaleOutputMultiplierFromScreenSize (order 0) has set the scale.
  static constexpr int kFrameOrder = 1;
  float minimumWidth = 1280;

  void update() override;
};
