/*
 * Computes the view afresh on each call from the node's x and y.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Node.h"

namespace engine {

CameraView Camera::view(int frameWidth, int frameHeight) const {
  const Vec3 p = node().position();
  return CameraView::of({p.x, p.y}, orthographicSize, rect, frameWidth, frameHeight);
}

}  // namespace engine
