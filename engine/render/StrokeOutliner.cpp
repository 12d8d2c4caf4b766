#include "engine/render/StrokeOutliner.h"

#include <cmath>

#include "engine/render/Flatten.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// Caps and outer joins all turn the same way (clockwise in x-right, y-down pixels, seen from
// the left side walking forward), which keeps the whole outline one consistent orientation.
void StrokeOutliner::outline(std::span<const Point> points, bool closed, float halfWidth,
                             ContourBuffer& out) {
  halfWidth_ = halfWidth;
  if (!(halfWidth > 0) || points.empty()) return;
  std::size_t n = points.size();
  if (closed && n > 1 && points[n - 1] == points[0]) --n;
  points = points.first(n);

  normals_.clear();
  lengths_.clear();
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Point d = points[(i + 1) % n] - points[i];
    const float len = std::sqrt(dot(d, d));
    // Callers drop repeated points; a zero-length segment borrows its neighbour's normal.
    normals_.push_back(len > 0 ? Point{-d.y / len, d.x / len}
                               : (normals_.empty() ? Point{0, 1} : normals_.back()));
    lengths_.push_back(len);
  }

  if (segments == 0 || (closed && n < 3)) {
    if (closed && n == 2) {
      outline(points, false, halfWidth, out);  // there and back again is one open segment
      return;
    }
    out.begin();
    flatten::arc(out, {}, points[0], halfWidth, halfWidth, 0, 2 * kPi, flatten::ArcFit::OnCurve);
    out.end();
    return;
  }
  if (closed) {
    out.begin();
    side(points, true, false, out);
    out.end();
    out.begin();
    side(points, true, true, out);
    out.end();
    return;
  }
  out.begin();
  side(points, false, false, out);
  cap(points[n - 1], normals_[n - 2], out);
  side(points, false, true, out);
  cap(points[0], normals_[0] * -1.0f, out);
  out.end();
}

// One side of the stroke, from the first point to the last (or back when reversed), offset by
// the half width along the segments' normals (negated on the way back).
void StrokeOutliner::side(std::span<const Point> points, bool closed, bool reverse,
                          ContourBuffer& out) const {
  const std::size_t n = points.size();
  const float sign = reverse ? -1.0f : 1.0f;
  const std::size_t segments = normals_.size();
  auto normalOf = [&](std::size_t segment) { return normals_[segment] * sign; };
  // On a closed outline the first join's incoming segment is also the last join's outgoing
  // one, so there each join may only use half of every segment.
  const float share = closed ? 0.5f : 1.0f;
  float used = 0;  // of the incoming segment's inner edge, by the previous join
  // Vertex k of the walk, its incoming segment and its outgoing segment.
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t v = reverse ? n - 1 - k : k;
    const bool hasIn = closed || (reverse ? v + 1 < n : v > 0);
    const bool hasOut = closed || (reverse ? v > 0 : v + 1 < n);
    const std::size_t inSeg = reverse ? v % segments : (v + segments - 1) % segments;
    const std::size_t outSeg = reverse ? (v + segments - 1) % segments : v % segments;
    if (hasIn && hasOut) {
      used = join(points[v], normalOf(inSeg), normalOf(outSeg), lengths_[inSeg] * share - used,
                  lengths_[outSeg] * share, out);
    } else {
      out.add(points[v] + normalOf(hasIn ? inSeg : outSeg) * halfWidth_);
    }
  }
}

float StrokeOutliner::join(Point vertex, Point fromNormal, Point toNormal, float inRoom, float outRoom,
                           ContourBuffer& out) const {
  const float turn = cross(fromNormal, toNormal);
  const float along = dot(fromNormal, toNormal);
  if (turn < 0 || (turn == 0 && along < 0)) {  // outer side: round join
    const float sweep = turn == 0 ? -kPi : std::atan2(turn, along);
    flatten::arc(out, {}, vertex, halfWidth_, halfWidth_, std::atan2(fromNormal.y, fromNormal.x), sweep,
                 flatten::ArcFit::OnCurve);
    return 0;
  }
  if (turn == 0) {  // straight on
    out.add(vertex + fromNormal * halfWidth_);
    return 0;
  }
  // The offset edges meet this far from the vertex, measured along either segment.
  const float reach = halfWidth_ * turn / (1.0f + along);
  if (reach <= inRoom && reach <= outRoom) {
    out.add(vertex + (fromNormal + toNormal) * (halfWidth_ / (1.0f + along)));
    return reach;
  }
  out.add(vertex + fromNormal * halfWidth_);
  out.add(vertex);
  out.add(vertex + toNormal * halfWidth_);
  return 0;
}

void StrokeOutliner::cap(Point end, Point normal, ContourBuffer& out) const {
  flatten::arc(out, {}, end, halfWidth_, halfWidth_, std::atan2(normal.y, normal.x), -kPi,
               flatten::ArcFit::OnCurve);
}

}  // namespace engine::render
