#pragma once
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// Shows `target` in place of `current`, as the screen manager and the game-scene switcher do:
// the old node is deactivated before the new one is activated, so the old one's reactions to
// being left come first. Returns whether anything changed.
inline bool showInstead(engine::Ref<engine::Node>& current, engine::Node* target) {
  engine::Node* previous = current.get();
  if (target == previous) return false;
  if (previous) previous->setActive(false);
  current = target;
  if (target) target->setActive(true);
  return true;
}
