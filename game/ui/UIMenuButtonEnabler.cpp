/*
 * Applies the inverse of the shared blockMenu flag to the button's node; without shared state the
 * button shows.
 */
#include "game/ui/UIMenuButtonEnabler.h"

#include "engine/core/Node.h"
#include "game/records/GameUIStateShared.h"

void UIMenuButtonEnabler::update() {
  if (!menuButton) return;
  const bool show = !(GameUIStateShared::instance && GameUIStateShared::instance->blockMenu);
  if (menuButton->activeSelf() != show) menuButton->setActive(show);
}
