#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Path.h"
#include "engine/render/Point.h"
#include "engine/render/Rect.h"

// The outline of one puppet part, in puppet space: world units, y up, the puppet's origin at
// the node's position.
namespace engine {

struct PuppetShape {
  enum class Kind : std::uint8_t { Path, Ellipse, RoundedRect, Stroke };
  Kind kind = Kind::Path;
  render::Path path;                  // Path: polygon or outline with curves, filled non-zero
  render::Point centre;               // Ellipse
  float radiusX = 0, radiusY = 0;     // Ellipse
  render::Rect rect;                  // RoundedRect: x, y is the corner with the smallest coordinates
  float cornerRadius = 0;             // RoundedRect
  std::vector<render::Point> points;  // Stroke
  float width = 0;                    // Stroke
  bool closed = false;                // Stroke
};

}  // namespace engine
