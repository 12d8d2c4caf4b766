/*
 * Samples the manager's current screen after its update (2100 after 2000) and keeps the old value
 * while an untagged screen, or none, is current.
 */
#include "game/flow/UIKeepTrackOfLastIngameScreen.h"

#include "engine/core/Node.h"
#include "game/flow/UIIngameScreenTag.h"
#include "game/flow/UIStateManager.h"

void UIKeepTrackOfLastIngameScreen::update() {
  auto* manager = node().getComponent<UIStateManager>();
  if (!manager) return;
  engine::Node* current = manager->currentState.get();
  if (current && current->getComponent<UIIngameScreenTag>()) lastIngameScreen = current;
}
