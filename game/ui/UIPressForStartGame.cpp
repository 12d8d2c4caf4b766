/*
 * The release is asked of InputManager rather than of this node, and the screen change is only
 * requested, by writing targetState on the manager.
 */
#include "game/ui/UIPressForStartGame.h"

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/play/InputManager.h"

void UIPressForStartGame::update() {
  if (!InputManager::GetInputUp()) return;
  if (auto* manager = node().getComponentInParent<UIStateManager>()) manager->targetState = targetState;
}
