/*
 * Collects points in one shared array; end() turns those added since begin() into a contour, or
 * removes them if too few.
 */
#include "engine/render/ContourBuffer.h"

namespace engine::render {

void ContourBuffer::clear() {
  points_.clear();
  contours_.clear();
  open_ = 0;
}

void ContourBuffer::begin() { open_ = std::uint32_t(points_.size()); }

void ContourBuffer::add(Point p) {
  // The size check keeps a contour's first point even if it equals the previous contour's last.
  if (points_.size() > open_ && points_.back() == p) return;
  points_.push_back(p);
}

void ContourBuffer::end() {
  const auto count = std::uint32_t(points_.size()) - open_;
  if (count < 2) {
    points_.resize(open_);
    return;
  }
  contours_.push_back({open_, count});
  open_ = std::uint32_t(points_.size());
}

}  // namespace engine::render
