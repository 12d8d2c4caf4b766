/*
 * Caps the canvas scale at screen width over minimumWidth, since a canvas is as many units wide as
 * the screen's pixels divided by its scale.
 */
#include "game/display/UICanvasMinimumWidth.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

void UICanvasMinimumWidth::update() {
  auto* canvas = node().getComponent<engine::ui::Canvas>();
  if (!canvas || minimumWidth <= 0) return;
  const float widest = float(engine::ui::screenOf(world()).screenWidth) / minimumWidth;
  // A screen 640 pixels wide with minimumWidth 1280 caps the scale at 0.5.
  if (canvas->scaleFactor > widest) canvas->scaleFactor = std::max(widest, 0.01f);
}
