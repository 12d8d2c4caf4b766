#include "engine/scene/CameraView.h"

#include <algorithm>
#include <cmath>

namespace engine {

CameraView CameraView::of(Vec2 centre, float orthographicSize, const ViewportRect& rect, int frameWidth,
                          int frameHeight) {
  // The viewport is clipped to the screen, but the picture keeps the scale and centre of the
  // whole rectangle, as a camera whose viewport hangs off the screen shows part of its view.
  const float w = static_cast<float>(frameWidth), h = static_cast<float>(frameHeight);
  const float left = rect.x * w, right = (rect.x + rect.width) * w;
  const float top = (1 - rect.y - rect.height) * h, bottom = (1 - rect.y) * h;
  CameraView view;
  view.viewport = render::PixelRect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                                    static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom))}
                      .intersect({0, 0, frameWidth, frameHeight});
  view.pixelsPerUnit = orthographicSize > 0 ? (bottom - top) / (2 * orthographicSize) : 0;
  const float s = view.pixelsPerUnit;
  view.worldToPixels = {s, 0, 0, -s, 0.5f * (left + right) - s * centre.x, 0.5f * (top + bottom) + s * centre.y};
  return view;
}

}  // namespace engine
