#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/GraphicDrawContext.h"
#include "engine/ui/LayoutSizes.h"

// Base of the widgets that draw something: a colour with alpha, and whether the pointer hits
// it. Selectable transitions tint it on top of its colour, so code that sets the colour (fades,
// highlight colours) and the transition do not fight.
namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  render::Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  render::Color tint{1, 1, 1, 1};

  render::Color displayColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
  RectTransform& rectTransform() const;

  void awake() override;
  virtual void draw(const GraphicDrawContext& context) = 0;
  // The sizes the widget's content asks of a layout group along axis 0 (x) or 1 (y).
  virtual LayoutSizes layoutSizes(int /*axis*/, UiSystem& /*ui*/) { return {}; }
};

}  // namespace engine::ui
