#include "game/flow/GameSceneSwitcher.h"

#include "engine/core/Node.h"

void GameSceneSwitcher::apply() {
  engine::Node* target = targetScene.get();
  engine::Node* current = currentScene.get();
  if (target == current) return;
  if (current) current->setActive(false);
  currentScene = target;
  if (target) target->setActive(true);
}
