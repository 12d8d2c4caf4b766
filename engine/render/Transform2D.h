#pragma once
#include "engine/render/Point.h"

// Affine map of the plane used by the draw list's transform stack:
//   x' = a*x + c*y + e,  y' = b*x + d*y + f.
// (lhs * rhs) applies rhs first, so a child's local transform goes on the right.
namespace engine::render {

struct Transform2D {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static constexpr Transform2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Transform2D scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Transform2D rotation(float radians);

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  constexpr Point applyVector(Point v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float determinant() const { return a * d - b * c; }
  // The inverse map; a singular transform (zero area) yields a map that sends everything to
  // the origin, so samplers stay finite instead of producing NaN.
  Transform2D inverse() const;
  // Largest factor by which the map stretches a length: sets curve flattening tolerance.
  float maxScale() const;
  // Scale of an area, as a length factor: sets stroke widths and text sizes.
  float uniformScale() const;
  // True when the map only scales uniformly (positively) and translates, so glyph bitmaps can
  // be copied to the pixel grid without resampling.
  bool isTranslateScale() const;

  friend constexpr Transform2D operator*(const Transform2D& l, const Transform2D& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
  }
  friend constexpr bool operator==(const Transform2D&, const Transform2D&) = default;
};

}  // namespace engine::render
