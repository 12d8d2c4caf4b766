/*
 * Applies screen changes at one point per frame: a request only stores targetState, so when
 * several arrive before an update the last one wins. A null target is possible and is traced with
 * an empty screen name.
 */
#include "game/flow/UIStateManager.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/flow/ActiveChild.h"

UIStateManager* UIStateManager::nearest(const engine::Node& node) { return node.getComponentInParent<UIStateManager>(); }

bool UIStateManager::request(const engine::Node& from, engine::Node* screen) {
  UIStateManager* manager = nearest(from);
  if (!manager) return false;
  manager->targetState = screen;
  return true;
}

void UIStateManager::awake() {
  // Every screen starts hidden; the first target decides which one shows.
  for (engine::Node* screen : node().children()) screen->setActive(false);
}

void UIStateManager::update() {
  engine::Node* target = targetState.get();
  // Only a true result from showInstead is traced, so an update without a switch leaves no event.
  if (!showInstead(currentState, target)) return;
  world().trace().event("screen").str("manager", node().name()).str("screen", target ? std::string_view(target->name()) : std::string_view());
}
