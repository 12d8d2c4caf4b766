/*
 * Forwards a click on its own node to the nearest screen manager, which switches in its own
 * update.
 */
#include "game/flow/UIChangeStateOnClick.h"

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/records/UIButtonState.h"

void UIChangeStateOnClick::update() {
  if (UIButtonState::clicked(node())) UIStateManager::request(node(), targetState.get());
}
