/*
 * Starts from the ratio of the screen's density to referenceDpi, converts the height bounds from
 * canvas units to pixels at that scale, and corrects the scale when the screen's height falls
 * outside them.
 */
#include "game/display/UICanvasScaleOutputMultiplierFromScreenSize.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/display/ScreenManager.h"

void UICanvasScaleOutputMultiplierFromScreenSize::update() {
  auto* canvas = node().getComponent<engine::ui::Canvas>();
  // Only a root canvas: a nested one follows its parent's scale.
  if (!canvas || !ScreenManager::Instance || (node().parent() && node().parent()->getComponentInParent<engine::ui::Canvas>()))
    return;
  const float dpi = ScreenManager::Instance->dpi;
  float scale = dpi / referenceDpi;
  dpiRatio = scale;
  currentDpi = dpi;
  currMinPixelHeight = minPixelHeight * scale;
  currMaxPixelHeight = maxPixelHeight * scale;
  const float height = float(engine::ui::screenOf(world()).screenHeight);
  // At 526 dpi the scale is 2 and the bounds are 1920 and 3072 pixels. A height of 1440 gives 2 *
  // 1440 / 1920 = 1.5, which leaves exactly 960 units.
  if (currMaxPixelHeight < height)
    scale *= height / currMaxPixelHeight;
  else if (height < currMinPixelHeight)
    scale *= height / currMinPixelHeight;
  if (scale == prevScaleFactor) return;
  // A screen height of zero would give scale 0; the floor keeps it positive.
  canvas->scaleFactor = std::max(scale, 0.01f);
  prevScaleFactor = canvas->scaleFactor;
}
