/*
 * Scales input positions to screen pixels and flips y, which input counts downward.
 */
#include "engine/host/common/ScreenLayout.h"

#include <algorithm>

namespace engine {

// Each size is raised to at least 1, so the divisions below never meet a zero.
ScreenLayout::ScreenLayout(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)),
      screenWidth_(std::max(drawableWidth, 1)),
      screenHeight_(std::max(drawableHeight, 1)) {}

Vec2 ScreenLayout::pointerFromWindow(float x, float y) const {
  const float sx = static_cast<float>(screenWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(screenHeight_) / static_cast<float>(windowHeight_);
  // With a 100x100 window over 200x200 pixels, point (0, 0) gives (1, 199).
  return {(x + 0.5f) * sx, static_cast<float>(screenHeight_) - (y + 0.5f) * sy};
}

Vec2 ScreenLayout::pointerFromTouch(float x, float y) const {
  return {x * static_cast<float>(screenWidth_), (1.0f - y) * static_cast<float>(screenHeight_)};
}

}  // namespace engine
