#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::render {
class Image;
}

// A picture stretched over the element's rectangle, such as a film's current frame. The
// picture is not owned and must outlive the drawing of the frame; without one, the rectangle
// shows `color` as a placeholder. With a picture, `color` only lends its alpha.
namespace engine::ui {

class RawImageSource;

class RawImage final : public Graphic {
  CP_COMPONENT(RawImage)
 public:
  const render::Image* texture = nullptr;
  // When set, asked for the picture at drawing time instead of `texture`; not owned.
  RawImageSource* source = nullptr;
  // The part of the picture shown, in fractions of it; (0, 0) is its bottom-left corner.
  Rect uvRect{0, 0, 1, 1};

  void draw(const GraphicDrawContext& context) override;
};

}  // namespace engine::ui
