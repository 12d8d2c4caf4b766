#pragma once

// An axis-aligned rectangle in draw-list space: top-left corner and size, pixels, y down.
namespace engine::render {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::render
