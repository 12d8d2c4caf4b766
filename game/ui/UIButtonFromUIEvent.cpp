/*
 * Listens to the node's Button while enabled and turns its clicks into the UIButtonState flag.
 */
#include "game/ui/UIButtonFromUIEvent.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/records/UIButtonState.h"
#include "game/ui/UIIsVisible.h"

void UIButtonFromUIEvent::awake() { UIButtonState::require(node()); }

void UIButtonFromUIEvent::onEnable() {
  button_ = node().getComponent<engine::ui::Button>();
  if (button_) listener_ = button_->onClick.addListener([this] { onClick(); });
}

void UIButtonFromUIEvent::onDisable() {
  // The listener captures this, so it must come off by its stored handle before the component goes
  // away.
  if (button_) button_->onClick.removeListener(listener_);
  button_ = nullptr;
}

void UIButtonFromUIEvent::onClick() {
  const auto* visibility = node().getComponent<UIIsVisible>();
  // A node without UIIsVisible takes every click.
  if (visibility && !visibility->isVisible) return;
  UIButtonState::require(node()).isClicked = true;
}
