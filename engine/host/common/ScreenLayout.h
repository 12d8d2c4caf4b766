#pragma once
#include "engine/core/Math.h"

namespace engine {

// How the window's measures relate to the screen the game sees. The screen is the window's
// drawable area in pixels, which a high-density display makes larger than the window's size
// in the points its mouse events use. The frame drawn for that screen may be smaller (it is
// capped in size); presenting scales it to fill the window, so it does not change this.
class ScreenLayout {
 public:
  ScreenLayout() = default;
  ScreenLayout(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // A mouse position in window points (origin top left, y down) as screen pixels (origin
  // bottom left, y up), at the centre of what the point covers.
  Vec2 pointerFromWindow(float x, float y) const;
  // A touch position normalized to the window (0..1, origin top left) as screen pixels.
  Vec2 pointerFromTouch(float x, float y) const;

 private:
  int windowWidth_ = 1, windowHeight_ = 1;
  int screenWidth_ = 1, screenHeight_ = 1;
};

}  // namespace engine
