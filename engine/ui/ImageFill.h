#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "engine/render/Point.h"

// How much of an image is shown: a fraction of it along x, along y, or swept around its
// centre like a clock hand.
namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: where the sweep starts,
// 0 bottom, 1 right, 2 top, 3 left.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;

  // The outline of the shown part of a rounded rectangle (0, 0, width, height) in drawing
  // space (y down), as one convex-or-star-shaped polygon without allocating.
  class Polygon {
   public:
    static constexpr int kArcSegments = 16;  // per corner: under half a pixel off a 250-pixel arc
    static constexpr std::size_t kCapacity = 4 * (kArcSegments + 1) + 4;
    std::span<const render::Point> points() const { return {points_.data(), count_}; }
    void push(render::Point p) {
      if (count_ < kCapacity) points_[count_++] = p;
    }
    void clear() { count_ = 0; }

   private:
    std::array<render::Point, kCapacity> points_{};
    std::size_t count_ = 0;
  };
  void outline(float width, float height, float radius, Polygon& out) const;
};

}  // namespace engine::ui
