/*
 * Mirrors the inverse of blockMenu onto the button's active state, touching the node only on a
 * change.
 */
#include "game/flow/UIMenuButtonEnabler.h"

#include "engine/core/Node.h"
#include "game/flow/SharedFlags.h"

void UIMenuButtonEnabler::update() {
  engine::Node* button = menuButton.get();
  if (!button) return;
  const bool shown = !sharedFlags().blockMenu;
  if (button->activeSelf() != shown) button->setActive(shown);
}
