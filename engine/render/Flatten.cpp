#include "engine/render/Flatten.h"

#include <algorithm>
#include <cmath>

namespace engine::render::flatten {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kMaxSegments = 512;

float length(Point v) { return std::sqrt(v.x * v.x + v.y * v.y); }

int segmentsFor(float need) {
  if (!(need > 1.0f)) return 1;  // also catches NaN
  if (!(need < float(kMaxSegments))) return kMaxSegments;
  return int(std::ceil(need));
}

}  // namespace

// Segment counts follow from the bound on the second derivative (Wang's formula): a curve
// whose control polygon bends little needs few segments.
void quad(ContourBuffer& out, Point p0, Point p1, Point p2) {
  const float bend = length(p0 - p1 * 2.0f + p2);
  const int n = segmentsFor(std::sqrt(bend / (4.0f * kFlattenTolerance)));
  for (int i = 1; i < n; ++i) {
    const float t = float(i) / float(n), u = 1.0f - t;
    out.add(p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t));
  }
  out.add(p2);
}

void cubic(ContourBuffer& out, Point p0, Point p1, Point p2, Point p3) {
  const float bend = std::max(length(p0 - p1 * 2.0f + p2), length(p1 - p2 * 2.0f + p3));
  const int n = segmentsFor(std::sqrt(0.75f * bend / kFlattenTolerance));
  for (int i = 1; i < n; ++i) {
    const float t = float(i) / float(n), u = 1.0f - t;
    out.add(p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t));
  }
  out.add(p3);
}

void arc(ContourBuffer& out, const Transform2D& m, Point centre, float rx, float ry, float startAngle,
         float sweep, ArcFit fit) {
  if (sweep == 0.0f || !std::isfinite(sweep)) {
    out.add(m.apply({centre.x + std::cos(startAngle) * rx, centre.y + std::sin(startAngle) * ry}));
    return;
  }
  const float radius = std::max(std::fabs(rx), std::fabs(ry)) * m.maxScale();
  const float tolerance = fit == ArcFit::KeepArea ? kFlattenTolerance : kOnCurveArcTolerance;
  // The chord of angle 2*acos(1 - tol/r) deviates from the circle by exactly tol.
  const float step = radius > tolerance ? 2.0f * std::acos(1.0f - tolerance / radius) : kPi / 2.0f;
  const bool fullTurn = std::fabs(sweep) >= 2.0f * kPi;
  if (fullTurn) sweep = sweep > 0 ? 2.0f * kPi : -2.0f * kPi;
  int n = segmentsFor(std::fabs(sweep) / step);
  n = std::max(n + (n & 1), fullTurn ? 8 : 2);  // even, so a half turn has a point at its apex
  const float da = sweep / float(n);
  const float push = fit == ArcFit::KeepArea ? std::sqrt(std::fabs(da) / std::sin(std::fabs(da))) : 1.0f;
  const int last = fullTurn ? n - 1 : n;
  // Stepping by a rotation instead of calling sin and cos per point; in double, so the
  // drift over even the longest arc stays far below a pixel.
  const double stepCos = std::cos(double(da)), stepSin = std::sin(double(da));
  double c = std::cos(double(startAngle)), s = std::sin(double(startAngle));
  for (int i = 0; i <= last; ++i) {
    const bool exact = !fullTurn && (i == 0 || i == n);
    const float k = exact ? 1.0f : push;
    out.add(m.apply({centre.x + float(c) * rx * k, centre.y + float(s) * ry * k}));
    const double nc = c * stepCos - s * stepSin;
    s = s * stepCos + c * stepSin;
    c = nc;
  }
}

}  // namespace engine::render::flatten
