#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/scene/CameraView.h"
#include "engine/scene/ViewportRect.h"

namespace engine {

// An orthographic camera: it shows the world around its node's position (rotation and scale of
// the node are ignored), orthographicSize world units above and below the centre, in its
// viewport rectangle. Enabled cameras draw in ascending depth (equal depths in hierarchy
// order), each clearing its viewport first unless told not to; the stage is 19.2 x 10.8 units
// at the default size on a 16:9 screen.
class Camera : public Component {
  CP_COMPONENT(Camera)
 public:
  enum class ClearFlags : std::uint8_t { SolidColor, Nothing };

  float orthographicSize = 5.4f;
  ViewportRect rect;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  render::Color backgroundColor{0, 0, 0, 1};
  float depth = 0;
  // Bit n set: the camera shows sprites on render layer n (SpriteRenderer::renderLayer).
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  bool sees(int renderLayer) const {
    return renderLayer >= 0 && renderLayer < 32 && (cullingMask >> renderLayer) & 1u;
  }
  CameraView view(int frameWidth, int frameHeight) const;
};

}  // namespace engine
