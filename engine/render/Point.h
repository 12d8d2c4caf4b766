#pragma once

// A position or offset in draw-list space: pixels, y down.
namespace engine::render {

struct Point {
  float x = 0, y = 0;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Point, Point) = default;
};

}  // namespace engine::render
