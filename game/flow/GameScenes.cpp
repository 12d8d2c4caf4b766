/*
 * Passes a requested scene to the GameSceneSwitcher beside it, which makes the change at its next
 * apply.
 */
#include "game/flow/GameScenes.h"

#include "engine/core/Node.h"
#include "game/flow/GameSceneSwitcher.h"

void GameScenes::SetTargetScene(engine::Node* scene) {
  if (auto* switcher = node().getComponent<GameSceneSwitcher>()) switcher->targetScene = scene;
}

void GameScenes::onDestroy() {
  // A later instance may have taken over; its pointer must survive this one's destruction.
  if (instance == this) instance = nullptr;
}
