#pragma once
#include "engine/core/Math.h"

// An axis-aligned rectangle of the interface: bottom-left corner and size, y up, in the units of
// whatever space it lives in (a widget's local space or screen pixels).
namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so a point on the border of two touching widgets hits both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool overlaps(const Rect& o) const {
    return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
  }
  constexpr Rect intersect(const Rect& o) const {
    float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
    float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  }
  static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
