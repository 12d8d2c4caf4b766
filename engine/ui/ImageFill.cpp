/*
 * Builds the outline of a partly filled rounded rectangle. outline makes the whole shape in y-up
 * space, cuts it with a half plane or a radial sweep, then flips the result into drawing space.
 * The work is done in fixed-capacity polygons, whose push drops points beyond the capacity, so the
 * point counts here must stay within it.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

using render::Point;
constexpr float kPi = 3.14159265358979323846f;

// A rounded rectangle counter-clockwise in y-up space (0, 0, w, h).
void roundedRect(float w, float h, float r, ImageFill::Polygon& out) {
  out.clear();
  // A radius above half the shorter side would make the corner arcs overlap.
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0) {
    out.push({0, 0});
    out.push({w, 0});
    out.push({w, h});
    out.push({0, h});
    return;
  }
  const Point centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = (static_cast<float>(corner) - 1) * kPi * 0.5f;  // -90°, 0°, 90°, 180°
    // Both ends of each arc are included, 17 points a corner and 68 in all; the straight sides are
    // the gaps between arcs.
    for (int i = 0; i <= ImageFill::Polygon::kArcSegments; ++i) {
      const float a = start + kPi * 0.5f * static_cast<float>(i) / ImageFill::Polygon::kArcSegments;
      out.push({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
}

// Keeps the part of the polygon where dot(p, normal) <= limit (Sutherland-Hodgman, one edge).
void clipHalfPlane(const ImageFill::Polygon& in, Point normal, float limit, ImageFill::Polygon& out) {
  // out is emptied before in is read, so the two must be different polygons.
  out.clear();
  auto pts = in.points();
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = pts[i], b = pts[(i + 1) % n];
    const float da = a.x * normal.x + a.y * normal.y - limit;
    const float db = b.x * normal.x + b.y * normal.y - limit;
    if (da <= 0) out.push(a);
    // The signs are strict because a point lying on the line was already kept above, and would
    // otherwise appear twice.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      // The distances are signed: da = -30 and db = 10 give t = 0.75, three quarters of the way
      // from a to b.
      const float t = da / (da - db);
      out.push({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
}

// Where a ray from the centre of a convex polygon around it leaves the polygon.
Point rayExit(const ImageFill::Polygon& poly, Point c, float angle) {
  const Point d{std::cos(angle), std::sin(angle)};
  auto pts = poly.points();
  float best = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // Corners are taken relative to c, so the crossing solves t * d = a + s * e with cross
    // products.
    const Point a = pts[i] - c, b = pts[(i + 1) % pts.size()] - c;
    const Point e = b - a;
    const float denom = d.x * e.y - d.y * e.x;
    // An edge parallel to the ray would divide by nearly zero; its neighbours supply the crossing.
    if (std::fabs(denom) < 1e-12f) continue;
    const float t = (a.x * e.y - a.y * e.x) / denom;  // along the ray
    const float s = (a.x * d.y - a.y * d.x) / denom;  // along the edge
    // The slack on s stops a ray through a corner from slipping between both edges by rounding.
    if (t > 0 && s >= -1e-5f && s <= 1 + 1e-5f) best = std::max(best, t);
  }
  return {c.x + d.x * best, c.y + d.y * best};
}

float wrapTurn(float a) {
  // fmod keeps the sign of its input, so a quarter turn back, -π/2, has to be lifted to 3π/2.
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

void radial(const ImageFill& fill, float w, float h, const ImageFill::Polygon& shape,
            ImageFill::Polygon& out) {
  out.clear();
  const Point c{w * 0.5f, h * 0.5f};
  // The mask wraps origin into 0 to 3, so 5 acts as 1. Origin 2 gives (2 - 1) * π/2, straight up.
  const float start = (static_cast<float>(fill.origin & 3) - 1) * kPi * 0.5f;  // bottom, right, top, left
  const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * 2 * kPi;
  const float dir = fill.clockwise ? -1.0f : 1.0f;  // clockwise turns toward smaller angles, y up
  // The centre and two ray exits join at most 68 shape points, 71 in all, within the capacity of
  // 72.
  out.push(c);
  out.push(rayExit(shape, c, start));
  // The shape's corners inside the sweep, in sweep order.
  std::array<std::pair<float, Point>, ImageFill::Polygon::kCapacity> inside{};
  std::size_t count = 0;
  for (const Point& p : shape.points()) {
    // This is the turn from the start in the sweep's direction: clockwise from the top, a point at
    // angle 0 gives (0 - π/2) * -1 = π/2, reached at amount 0.25.
    const float rel = wrapTurn((std::atan2(p.y - c.y, p.x - c.x) - start) * dir);
    if (rel > 0 && rel < sweep) inside[count++] = {rel, p};
  }
  // The shape lists its points counter-clockwise from its own first corner, so without sorting the
  // outline could cross itself.
  std::sort(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(count),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < count; ++i) out.push(inside[i].second);
  out.push(rayExit(shape, c, start + dir * sweep));
}

}  // namespace

void ImageFill::outline(float w, float h, float radius, Polygon& out) const {
  Polygon shape;
  roundedRect(w, h, radius, shape);
  const float t = std::clamp(amount, 0.0f, 1.0f);
  switch (method) {
    case FillMethod::Horizontal:
      // Keeping x >= (1 - t) * w is written with both sides negated: w = 200 and t = 0.25 keep x
      // from 150 on.
      if (origin == 1) clipHalfPlane(shape, {-1, 0}, -(1 - t) * w, out);
      else clipHalfPlane(shape, {1, 0}, t * w, out);
      break;
    case FillMethod::Vertical:
      if (origin == 1) clipHalfPlane(shape, {0, -1}, -(1 - t) * h, out);
      else clipHalfPlane(shape, {0, 1}, t * h, out);
      break;
    case FillMethod::Radial360:
      // At a full turn both ray exits would coincide and leave a seam to the centre, so the shape
      // is used whole.
      if (t >= 1) out = shape;
      else if (t > 0) radial(*this, w, h, shape, out);
      else out.clear();
      break;
  }
  // Into drawing space, y down.
  Polygon flipped;
  // With h = 100, a bottom quarter at y 0 to 25 lands at 75 to 100. The flip also reverses the
  // winding.
  for (const Point& p : out.points()) flipped.push({p.x, h - p.y});
  out = flipped;
}

}  // namespace engine::ui
