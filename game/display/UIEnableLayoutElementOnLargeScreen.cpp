/*
 * Compares the screen's height with the threshold on each update, so the layout element follows a
 * resized window.
 */
#include "game/display/UIEnableLayoutElementOnLargeScreen.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Screen.h"

void UIEnableLayoutElementOnLargeScreen::update() {
  auto* element = node().getComponent<engine::ui::LayoutElement>();
  if (!element) return;
  // The comparison is strict: a screen exactly heightThreshold pixels tall does not count as
  // large.
  const bool large = heightThreshold < float(engine::ui::screenOf(world()).screenHeight);
  if (element->enabled() != large) element->setEnabled(large);
}
