#pragma once
#include "engine/core/Component.h"

// Scales a root canvas from the screen's density: the interface keeps its physical size unless
// the screen would then be more than maxPixelHeight or fewer than minPixelHeight canvas units
// tall, where the height is held at that bound.
class UICanvasScaleOutputMultiplierFromScreenSize : public engine::Component {
  CP_COMPONENT(UICanvasScaleOutputMultiplierFromScreenSize)
 public:
  float referenceDpi = 263;
  float maxPixelHeight = 1536;
  float minPixelHeight = 960;
  float prevScaleFactor = 1;
  float currMinPixelHeight = 0, currMaxPixelHeight = 0;
  float dpiRatio = 1, currentDpi = 0;

  void onEnable() override { update(); }
  void update() override;
};
