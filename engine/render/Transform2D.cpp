/*
 * Builds and inverts affine maps and measures how far they stretch lengths and areas.
 */
#include "engine/render/Transform2D.h"

#include <cmath>

namespace engine::render {

Transform2D Transform2D::rotation(float radians) {
  const float s = std::sin(radians), co = std::cos(radians);
  return {co, s, -s, co, 0, 0};
}

Transform2D Transform2D::inverse() const {
  const float det = determinant();
  if (det == 0.0f || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
  // The new offset is minus the inverse linear part applied to (e, f): scale 2 with e = 6 inverts
  // to scale 0.5 with e = -3.
  return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

float Transform2D::maxScale() const {
  // Largest singular value of the linear part.
  const float p = a * a + b * b, q = c * c + d * d, r = a * c + b * d;
  const float mean = 0.5f * (p + q);
  const float half = 0.5f * (p - q);
  return std::sqrt(mean + std::sqrt(half * half + r * r));
}

// A mirroring map has a negative determinant, hence fabs before the root.
float Transform2D::uniformScale() const { return std::sqrt(std::fabs(determinant())); }

bool Transform2D::isTranslateScale() const { return b == 0 && c == 0 && a == d && a > 0; }

}  // namespace engine::render
