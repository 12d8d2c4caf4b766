#include "game/flow/UIEndScreen.h"

#include "engine/core/World.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"
#include "game/records/ProgressAndSession.h"

void UIEndScreen::update() {
  time += world().time().deltaTime;
  if (time <= waitTime) return;
  const std::int32_t k = ProgressAndSession::numOfFinish();
  if (k < 0 || static_cast<std::size_t>(k) >= targetStates.size()) {
    if (UISceneLoadAndResetManager::instance) UISceneLoadAndResetManager::instance->ReloadGame(false);
    return;
  }
  if (UIStateManager* manager = UIStateManager::nearest(node()))
    manager->targetState = targetStates[static_cast<std::size_t>(k)];
}
