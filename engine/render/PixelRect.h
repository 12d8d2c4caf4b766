#pragma once
#include <algorithm>

// A half-open rectangle of whole device pixels [x0, x1) x [y0, y1): clip regions and the
// windows the rasterizer works in.
namespace engine::render {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr int width() const { return x1 - x0; }
  constexpr int height() const { return y1 - y0; }
  constexpr PixelRect intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine::render
