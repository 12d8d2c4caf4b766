#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Point.h"

// Flattened outlines in device pixels: every shape of a draw list ends up as a run of these
// polygons, which the rasterizer treats as closed. clear() keeps the capacity so a warm buffer
// records a frame without allocating.
namespace engine::render {

struct Contour {
  std::uint32_t first = 0, count = 0;
};

class ContourBuffer {
 public:
  void clear();
  void begin();
  // Repeated points are dropped: they add nothing but zero-length edges.
  void add(Point p);
  // Ends the contour begun last; one with fewer than two points is dropped.
  void end();

  std::uint32_t contourCount() const { return std::uint32_t(contours_.size()); }
  const Contour& contour(std::uint32_t i) const { return contours_[i]; }
  std::span<const Point> points(const Contour& c) const { return {points_.data() + c.first, c.count}; }
  const std::vector<Point>& allPoints() const { return points_; }

 private:
  std::vector<Point> points_;
  std::vector<Contour> contours_;
  std::uint32_t open_ = 0;  // index of the first point of the contour being built
};

}  // namespace engine::render
