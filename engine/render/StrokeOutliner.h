#pragma once
#include <span>
#include <vector>

#include "engine/render/ContourBuffer.h"

// Turns a polyline of some width into the outline of its stroke, with round joins and round
// caps, so that strokes are filled by the same coverage rasterizer as every other shape.
// The outline runs along one side, around the end cap, back along the other side and around
// the start cap, so the stroke is one polygon with no seams between its parts. On the inner
// side of a turn it cuts across at the point where the two offset edges meet, which keeps the
// outline on the true boundary: coverage is exact area only where no part of the outline
// overlaps another inside a pixel. Where the segments are too short for that point to lie on
// them, it passes through the vertex instead; the little loop this makes lies inside the
// stroke and only raises the winding there.
namespace engine::render {

class StrokeOutliner {
 public:
  // points: device pixels. A closed polyline joins its last point to its first and has no
  // caps. A polyline that has no length is drawn as a dot (a round cap on each side).
  void outline(std::span<const Point> points, bool closed, float halfWidth, ContourBuffer& out);

 private:
  void side(std::span<const Point> points, bool closed, bool reverse, ContourBuffer& out) const;
  // Returns how much of the outgoing segment's inner offset edge the join used up.
  float join(Point vertex, Point fromNormal, Point toNormal, float inRoom, float outRoom,
             ContourBuffer& out) const;
  void cap(Point end, Point normal, ContourBuffer& out) const;

  std::vector<Point> normals_;  // unit left normal of each segment
  std::vector<float> lengths_;
  float halfWidth_ = 0;
};

}  // namespace engine::render
