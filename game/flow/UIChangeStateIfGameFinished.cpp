/*
 * Turns the showEndScreen flag into either a screen request or a reload, chosen by the finish
 * count.
 */
#include "game/flow/UIChangeStateIfGameFinished.h"

#include "engine/core/Node.h"
#include "game/flow/SharedFlags.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"
#include "game/records/ProgressAndSession.h"

engine::Node* UIChangeStateIfGameFinished::GetUnlockTargetState() const {
  const std::int32_t index = ProgressAndSession::numOfFinish();
  // A count outside the list gives null: with two entries, a count of 2 has no unlock screen.
  if (index < 0 || static_cast<std::size_t>(index) >= targetStates.size()) return nullptr;
  return targetStates[static_cast<std::size_t>(index)].get();
}

void UIChangeStateIfGameFinished::update() {
  GameUIStateShared& flags = sharedFlags();
  if (!flags.showEndScreen) return;
  // Cleared before acting, so one raise of the flag leads to one request or reload.
  flags.showEndScreen = false;
  if (engine::Node* unlock = GetUnlockTargetState())
    UIStateManager::request(node(), unlock);
  else
    UISceneLoadAndResetManager::live().ReloadGame(false);
}
