/*
 * Writes the name again on each update, so renaming the node or changing nameObject shows without
 * any notification.
 */
#include "game/ui/UITextFromObjectName.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

void UITextFromObjectName::update() {
  auto* text = node().getComponent<engine::ui::Text>();
  if (!text) return;
  const engine::Node* named = nameObject ? nameObject.get() : &node();
  text->setText(named->name());
}
