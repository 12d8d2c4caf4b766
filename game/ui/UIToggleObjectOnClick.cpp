/*
 * Flips the target's own active flag, as read by activeSelf. An unset target ignores clicks.
 */
#include "game/ui/UIToggleObjectOnClick.h"

#include "engine/core/Node.h"
#include "game/records/UIButtonState.h"

void UIToggleObjectOnClick::update() {
  if (targetObject && UIButtonState::clicked(node())) targetObject->setActive(!targetObject->activeSelf());
}
