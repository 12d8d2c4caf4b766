/*
 * Raises restartRequested before the reload, because the start-up pass reads that flag to decide
 * whether to fold an unfinished session.
 */
#include "game/flow/UIRestartGameButton.h"

#include "engine/core/Node.h"
#include "game/flow/SharedFlags.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/records/UIButtonState.h"

void UIRestartGameButton::update() {
  if (!UIButtonState::clicked(node())) return;
  sharedFlags().restartRequested = true;
  UISceneLoadAndResetManager::live().ReloadGame(false);
}
