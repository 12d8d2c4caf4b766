#include "game/flow/UIEndScreen.h"

#include "engine/core/World.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"
#include "game/records/ProgressAndSession.h"

void UIEndScreen::onEnable() { time = 0; }

void UIEndScreen::update() {
  // The session is over and the game paused: the screen waits in real time, as screens do.
  time += world().time().unscaledDeltaTime;
  if (time <= waitTime) return;
  const std::int32_t k = ProgressAndSession::numOfFinish();
  if (k < 0 || static_cast<std::size_t>(k) >= targetStates.size())
    UISceneLoadAndResetManager::live().ReloadGame(false);
  else if (UIStateManager* manager = UIStateManager::nearest(node()))
    manager->targetState = targetStates[static_cast<std::size_t>(k)].get();
}
