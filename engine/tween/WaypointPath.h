#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "engine/core/Math.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// The points of a path tween, kept in fixed storage so that paths come from a pool. Point 0
// is where the node stands when the tween starts; the waypoints follow. Progress is measured
// along the path's length, so the node keeps one speed from segment to segment.
class WaypointPath {
 public:
  static constexpr std::size_t kMaxWaypoints = 63;

  // Throws std::length_error past kMaxWaypoints.
  void setWaypoints(std::span<const Vec3> waypoints, PathType type);
  // Fixes the start and measures the segments; `offset` moves the waypoints (relative paths).
  void begin(Vec3 start, Vec3 offset);
  // The point at `fraction` (0..1, clamped) of the path's length.
  Vec3 pointAt(float fraction) const;
  // The distance along the path at which waypoint `i` (0 = the start) is reached.
  float distanceTo(std::size_t i) const { return cumulative_[i]; }
  float length() const { return cumulative_[count_ - 1]; }
  std::size_t pointCount() const { return count_; }

 private:
  static constexpr int kCurveSamples = 10;  // per segment, to measure a curve's length
  Vec3 curvePoint(std::size_t segment, float u) const;
  Vec3 segmentPoint(std::size_t segment, float u) const;

  std::array<Vec3, kMaxWaypoints + 1> points_{};
  std::array<float, kMaxWaypoints + 1> cumulative_{};
  std::size_t count_ = 1;
  PathType type_ = PathType::Linear;
};

}  // namespace engine
