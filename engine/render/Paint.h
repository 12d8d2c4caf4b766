#pragma once
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Point.h"

// What fills a shape: one colour, or a linear gradient between two points (in the local
// coordinates of the shape) through two or more colour stops. Beyond the end points the end
// colours continue. The stops are copied when the shape is recorded.
namespace engine::render {

enum class FillRule : unsigned char { NonZero, EvenOdd };

struct GradientStop {
  float offset = 0;  // 0 at the start point, 1 at the end point
  Color color;
};

struct Paint {
  Color color;                          // used when there are no stops
  Point start, end;                     // gradient axis
  std::span<const GradientStop> stops;  // empty: solid colour

  Paint() = default;
  Paint(Color c) : color(c) {}  // NOLINT: a colour is the common paint
  static Paint linearGradient(Point from, Point to, std::span<const GradientStop> gradientStops) {
    Paint p;
    p.start = from;
    p.end = to;
    p.stops = gradientStops;
    return p;
  }
  bool isGradient() const { return stops.size() >= 2; }
};

}  // namespace engine::render
