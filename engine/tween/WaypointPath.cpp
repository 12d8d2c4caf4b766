#include "engine/tween/WaypointPath.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void WaypointPath::setWaypoints(std::span<const Vec3> waypoints, PathType type) {
  if (waypoints.size() > kMaxWaypoints) throw std::length_error("a tween path has more than 63 waypoints");
  std::copy(waypoints.begin(), waypoints.end(), points_.begin() + 1);
  count_ = waypoints.size() + 1;
  type_ = type;
}

void WaypointPath::begin(Vec3 start, Vec3 offset) {
  points_[0] = start;
  for (std::size_t i = 1; i < count_; ++i) points_[i] = points_[i] + offset;
  cumulative_[0] = 0;
  for (std::size_t s = 0; s + 1 < count_; ++s) {
    float length = 0;
    if (type_ == PathType::Linear) {
      length = (points_[s + 1] - points_[s]).length();
    } else {
      Vec3 previous = points_[s];
      for (int k = 1; k <= kCurveSamples; ++k) {
        Vec3 p = curvePoint(s, static_cast<float>(k) / kCurveSamples);
        length += (p - previous).length();
        previous = p;
      }
    }
    cumulative_[s + 1] = cumulative_[s] + length;
  }
}

Vec3 WaypointPath::pointAt(float fraction) const {
  if (count_ < 2) return points_[0];
  const float total = length();
  if (total <= 0) return points_[count_ - 1];
  const float distance = clamp01(fraction) * total;
  // First segment whose end lies at or beyond the distance; zero-length segments are skipped.
  auto end = std::lower_bound(cumulative_.begin() + 1, cumulative_.begin() + static_cast<std::ptrdiff_t>(count_), distance);
  std::size_t segment = static_cast<std::size_t>(end - cumulative_.begin()) - 1;
  if (segment + 1 >= count_) segment = count_ - 2;
  const float span = cumulative_[segment + 1] - cumulative_[segment];
  const float u = span > 0 ? (distance - cumulative_[segment]) / span : 1;
  return segmentPoint(segment, clamp01(u));
}

Vec3 WaypointPath::segmentPoint(std::size_t segment, float u) const {
  if (u >= 1) return points_[segment + 1];  // exactly through every waypoint
  if (type_ == PathType::Linear) return lerp(points_[segment], points_[segment + 1], u);
  return curvePoint(segment, u);
}

// Uniform Catmull-Rom through points s and s+1. Beyond the ends the path is continued by
// mirroring the neighbour, so the curve leaves the first point and reaches the last one
// heading along its end segments.
Vec3 WaypointPath::curvePoint(std::size_t s, float u) const {
  const Vec3 p1 = points_[s], p2 = points_[s + 1];
  const Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
  const Vec3 p3 = s + 2 < count_ ? points_[s + 2] : p2 * 2 - p1;
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

}  // namespace engine
