#pragma once
#include "engine/core/Math.h"

namespace engine {

// How the window's pixels relate to the frame the game draws. The frame is as large as the
// window's drawable area (pixels, which a high-density display makes larger than the window's
// own size in points) up to 1920 x 1080 in either orientation; beyond that it keeps the
// window's aspect and the presenter scales it up to fill the window.
class FrameLayout {
 public:
  static constexpr int kMaxLongSide = 1920;
  static constexpr int kMaxShortSide = 1080;

  FrameLayout() = default;
  // `windowWidth` x `windowHeight`: the window in the points its mouse events use;
  // `drawableWidth` x `drawableHeight`: the same area in pixels.
  FrameLayout(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // Frame pixels per drawable pixel: 1 unless the frame is capped.
  float frameScale() const { return frameScale_; }

  // A mouse position in window points (origin top left, y down) as frame pixels (origin
  // bottom left, y up), at the centre of the pixel pointed at.
  Vec2 pointerFromWindow(float x, float y) const;
  // A touch position normalized to the window (0..1, origin top left) as frame pixels.
  Vec2 pointerFromTouch(float x, float y) const;

 private:
  int windowWidth_ = 1, windowHeight_ = 1;
  int drawableWidth_ = 1, drawableHeight_ = 1;
  int frameWidth_ = 1, frameHeight_ = 1;
  float frameScale_ = 1;
};

}  // namespace engine
