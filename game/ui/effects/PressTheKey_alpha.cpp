/*
 * Runs count through a two-second cycle: past 1 the text is hidden, past 2 it is shown and the
 * count restarts. The text component is looked up once, in start.
 */
#include "game/ui/effects/PressTheKey_alpha.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

void PressTheKey_alpha::start() { body = node().getComponent<engine::ui::Text>(); }

void PressTheKey_alpha::update() {
  count += world().time().deltaTime;
  engine::ui::Text* text = body.get();
  if (!text) return;
  if (count > 2) {
    text->setEnabled(true);
    count = 0;
  } else if (count > 1 && text->enabled()) {
    text->setEnabled(false);
  }
}
