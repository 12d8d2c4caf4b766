/*
 * Polls one key per frame and turns its press into a click on the node's UIButtonState.
 */
#include "game/ui/UIButtonFromKeyPress.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/records/UIButtonState.h"

void UIButtonFromKeyPress::awake() { UIButtonState::require(node()); }

void UIButtonFromKeyPress::update() {
  const auto* group = node().getComponentInParent<engine::ui::CanvasGroup>();
  if (group && !group->interactable) return;
  UIButtonState& state = UIButtonState::require(node());
  // ORed, so a click already raised by another component is not wiped in a frame without the key.
  state.isClicked = state.isClicked || world().input().keyDown(key);
}
