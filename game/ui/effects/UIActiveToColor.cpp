/*
 * Replaces the graphic's whole colour, alpha included, on enabling and on each update, so a colour
 * or fade set elsewhere does not last.
 */
#include "game/ui/effects/UIActiveToColor.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "game/ui/effects/ActivationSource.h"

void UIActiveToColor::update() {
  auto* graphic = node().getComponent<engine::ui::Graphic>();
  if (!graphic) return;
  const bool on = activationOf(activationSource, node());
  graphic->color = on ? engine::render::Color{1, 1, 1, 1} : engine::render::Color{0, 0, 0, 1};
}
