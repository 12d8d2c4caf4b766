/*
 * Finds the click flag on a node: require adds a missing one, while clicked reports false and
 * leaves the node unchanged.
 */
#include "game/records/UIButtonState.h"

#include "engine/core/Node.h"

UIButtonState& UIButtonState::require(engine::Node& node) {
  if (auto* state = node.getComponent<UIButtonState>()) return *state;
  return node.addComponent<UIButtonState>();
}

bool UIButtonState::clicked(const engine::Node& node) {
  const auto* state = node.getComponent<UIButtonState>();
  return state && state->isClicked;
}
