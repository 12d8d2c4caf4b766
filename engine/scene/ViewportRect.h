#pragma once

namespace engine {

// A camera's part of the screen in fractions of it: x, y from the bottom-left corner, width
// and height; (0, 0, 1, 1) is the whole screen.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  friend constexpr bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

}  // namespace engine
