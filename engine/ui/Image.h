#pragma once
#include <functional>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

// A coloured shape filling the element's rectangle: a rounded rectangle unless `shape` draws
// something else (a vector shape, a sprite). `fill` shows only part of it (bars, the loading
// circle).
namespace engine::ui {

class Image final : public Graphic {
  CP_COMPONENT(Image)
 public:
  // Draws into `rect` (drawing space, y down) with `color`, opacity already folded in.
  using Shape = std::function<void(render::DrawList& list, const render::Rect& rect, render::Color color)>;

  float cornerRadius = 0;
  Shape shape;
  ImageFill fill;

  float fillAmount() const { return fill.amount; }
  void setFillAmount(float amount) { fill.amount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

  void draw(const GraphicDrawContext& context) override;

 private:
  ImageFill::Polygon polygon_;
};

}  // namespace engine::ui
