/*
 * Colours the graphic white once either the progress record or the appearance count says so, and
 * opaque black before. By count alone, two appearances stay black and the third reveals it.
 */
#include "game/ui/UIVisibleIfHotoke.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"

void UIVisibleIfHotoke::update() {
  auto* graphic = node().getComponent<engine::ui::Graphic>();
  if (!graphic) return;
  const bool found = Progress::hotokeFound() || GameSession::TotalBuddhaAppearances() > 2;
  graphic->color = found ? engine::render::Color{1, 1, 1, 1} : engine::render::Color{0, 0, 0, 1};
}
