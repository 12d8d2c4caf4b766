/*
 * Copies the node's IsActive value onto another node, calling setActive only when the two differ.
 */
#include "game/ui/ActivateTargetObject.h"

#include "engine/core/Node.h"
#include "game/ui/IsActive.h"

void ActivateTargetObject::update() {
  const auto* active = node().getComponent<IsActive>();
  if (!targetObject || !active) return;
  if (targetObject->activeSelf() != active->Value) targetObject->setActive(active->Value);
}
