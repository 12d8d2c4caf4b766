/*
 * Compares the tag on the manager's current screen with the face object's own active flag each
 * frame, and calls setActive only when they differ.
 */
#include "game/ui/UIShowDogFaceIfUIStateIsTagged.h"

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/ui/UIMenuShowDogfaceTag.h"

void UIShowDogFaceIfUIStateIsTagged::update() {
  const auto* manager = node().getComponent<UIStateManager>();
  if (!manager || !manager->currentState || !dogFaceObject) return;
  const bool tagged = manager->currentState->getComponent<UIMenuShowDogfaceTag>() != nullptr;
  if (dogFaceObject->activeSelf() != tagged) dogFaceObject->setActive(tagged);
}
