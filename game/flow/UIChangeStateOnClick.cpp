#include "game/flow/UIChangeStateOnClick.h"

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/ui/UIButtonState.h"

void UIChangeStateOnClick::update() {
  auto* state = node().getComponent<UIButtonState>();
  if (state && state->isClicked) UIStateManager::request(node(), targetState.get());
}
