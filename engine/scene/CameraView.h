#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Point.h"
#include "engine/render/Transform2D.h"
#include "engine/scene/ViewportRect.h"

namespace engine {

// Where an orthographic camera's picture lands in a framebuffer: the viewport's pixels and
// the map from world units (y up) to pixels (y down). The camera's centre lands on the
// viewport's centre; orthographicSize world units span half the viewport's height.
struct CameraView {
  render::PixelRect viewport;          // whole pixels, clipped to the framebuffer
  render::Transform2D worldToPixels;
  float pixelsPerUnit = 0;

  static CameraView of(Vec2 centre, float orthographicSize, const ViewportRect& rect, int frameWidth, int frameHeight);
  render::Point toPixels(Vec2 world) const { return worldToPixels.apply({world.x, world.y}); }
};

}  // namespace engine
