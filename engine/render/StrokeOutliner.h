#pragma once
#include <span>
#include <vector>

#include "engine/render/ContourBuffer.h"

// Turns a polyline of some width into the outline of its stroke, with round joins and round
// caps, so that strokes are filled by the same coverage rasterizer as every other shape.
// The outline runs along one side, around the end cap, back along the other side and around
// the start cap. On the inner side of a turn it passes through the vertex itself: the little
// loop this makes lies inside the stroke and only raises the winding there, which the
// non-zero rule ignores, while the outer side stays one clean boundary with no seams.
namespace engine::render {

class StrokeOutliner {
 public:
  // points: device pixels. A closed polyline joins its last point to its first and has no
  // caps. A polyline that has no length is drawn as a dot (a round cap on each side).
  void outline(std::span<const Point> points, bool closed, float halfWidth, ContourBuffer& out);

 private:
  void side(std::span<const Point> points, bool closed, bool reverse, ContourBuffer& out) const;
  void join(Point vertex, Point fromNormal, Point toNormal, ContourBuffer& out) const;
  void cap(Point end, Point normal, ContourBuffer& out) const;

  std::vector<Point> normals_;  // unit left normal of each segment
  float halfWidth_ = 0;
};

}  // namespace engine::render
