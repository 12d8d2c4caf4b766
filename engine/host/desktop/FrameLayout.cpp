/*
 * Works out the frame's size once, at construction, and then converts mouse and touch positions
 * into that frame's pixels. Both conversions use the stored sizes alone, so a resized window needs
 * a new FrameLayout.
 */
#include "engine/host/desktop/FrameLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 become 1, so neither the scale here nor pointerFromWindow() can divide by zero.
FrameLayout::FrameLayout(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)),
      drawableWidth_(std::max(drawableWidth, 1)),
      drawableHeight_(std::max(drawableHeight, 1)) {
  const int longSide = std::max(drawableWidth_, drawableHeight_);
  const int shortSide = std::min(drawableWidth_, drawableHeight_);
  // A 3840 x 2160 drawable gives min(1, 1920/3840, 1080/2160) = 0.5, hence a 1920 x 1080 frame;
  // the leading 1 keeps a small window from being scaled up.
  frameScale_ = std::min({1.0f, static_cast<float>(kMaxLongSide) / static_cast<float>(longSide),
                          static_cast<float>(kMaxShortSide) / static_cast<float>(shortSide)});
  frameWidth_ = std::clamp(static_cast<int>(std::lround(drawableWidth_ * frameScale_)), 1, drawableWidth_);
  frameHeight_ = std::clamp(static_cast<int>(std::lround(drawableHeight_ * frameScale_)), 1, drawableHeight_);
}

Vec2 FrameLayout::pointerFromWindow(float x, float y) const {
  const float sx = static_cast<float>(frameWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(frameHeight_) / static_cast<float>(windowHeight_);
  return {(x + 0.5f) * sx, static_cast<float>(frameHeight_) - (y + 0.5f) * sy};
}

Vec2 FrameLayout::pointerFromTouch(float x, float y) const {
  return {x * static_cast<float>(frameWidth_), (1.0f - y) * static_cast<float>(frameHeight_)};
}

}  // namespace engine
