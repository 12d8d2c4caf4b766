/*
 * Listens to the node's Toggle while enabled and reports a change in either direction as a click.
 */
#include "game/ui/UIButtonStateFromUIToggle.h"

#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"
#include "game/records/UIButtonState.h"

void UIButtonStateFromUIToggle::awake() { UIButtonState::require(node()); }

void UIButtonStateFromUIToggle::onEnable() {
  toggle_ = node().getComponent<engine::ui::Toggle>();
  if (toggle_) listener_ = toggle_->onValueChanged.addListener([this](bool) { UIButtonState::require(node()).isClicked = true; });
}

void UIButtonStateFromUIToggle::onDisable() {
  // Removed by the handle kept from onEnable(), since the listener captures this.
  if (toggle_) toggle_->onValueChanged.removeListener(listener_);
  toggle_ = nullptr;
}
