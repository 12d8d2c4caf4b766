#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Point.h"

// An outline built from straight lines and quadratic and cubic Bezier curves, in one or more
// subpaths. It is only a recipe: the draw list flattens it (in device pixels, so curves stay
// smooth at any zoom) when it is filled or stroked. Reuse one Path with clear() to avoid
// allocating each frame.
namespace engine::render {

class Path {
 public:
  enum class Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };

  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& quadTo(Point control, Point p);
  Path& cubicTo(Point control1, Point control2, Point p);
  // Ends the current subpath with a line back to its start (strokes join there too).
  Path& close();
  void clear();

  const std::vector<Verb>& verbs() const { return verbs_; }
  const std::vector<Point>& points() const { return points_; }

 private:
  void ensureStarted();
  std::vector<Verb> verbs_;
  std::vector<Point> points_;
  bool open_ = false;
};

}  // namespace engine::render
