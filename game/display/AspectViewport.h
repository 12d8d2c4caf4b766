#pragma once
#include <cmath>

#include "engine/scene/ViewportRect.h"

// The centred viewport that shows `aspectRatio` on a screen of `screenAspect` (w x h pixels),
// and whether it fills the screen (to the nearest pixel, halves to even).
struct AspectViewport {
  engine::ViewportRect rect;
  bool fillsScreen = true;

  static AspectViewport of(float aspectRatio, float screenAspect, int screenWidth, int screenHeight) {
    const float r = screenAspect > 0 ? aspectRatio / screenAspect : 1;
    const float w = r < 1 ? r : 1;
    const float h = r > 1 ? 1 / r : 1;
    AspectViewport v;
    v.fillsScreen = std::nearbyint(w * float(screenWidth)) == float(screenWidth) &&
                    std::nearbyint(h * float(screenHeight)) == float(screenHeight);
    v.rect = v.fillsScreen ? engine::ViewportRect{0, 0, 1, 1} : engine::ViewportRect{(1 - w) / 2, (1 - h) / 2, w, h};
    return v;
  }
};
