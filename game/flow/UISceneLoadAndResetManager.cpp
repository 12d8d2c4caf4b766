/*
 * Chooses a start-up screen by setting the target of the UIStateManager on its own node, and
 * stores whether the title may be skipped. UIStartupLoadScene::firstScreen reads that choice
 * later.
 */
#include "game/flow/UISceneLoadAndResetManager.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/records/GameSession.h"
#include "game/records/Settings.h"

UISceneLoadAndResetManager& UISceneLoadAndResetManager::live() {
  if (!instance) throw std::logic_error("there is no UISceneLoadAndResetManager to reload the game");
  return *instance;
}

void UISceneLoadAndResetManager::LoadGame(bool skip) { show(loadingState.get(), skip); }

void UISceneLoadAndResetManager::ReloadGame(bool skip) { show(restartingState.get(), skip); }

void UISceneLoadAndResetManager::start() {
  // Without a score, or with a finished session, there is no play to resume, so the title is not
  // skipped.
  if (GameSession::currentScore() <= 0 || GameSession::gameScene() == GameScene::Finished)
    LoadGame(false);
  else
    LoadGame(!Settings::exhibitionMode());
}

void UISceneLoadAndResetManager::onDestroy() {
  // A newer manager may already have taken the place and must keep it.
  if (instance == this) instance = nullptr;
}

void UISceneLoadAndResetManager::show(engine::Node* screen, bool skip) {
  skipStartScreen = skip;
  if (auto* manager = node().getComponent<UIStateManager>()) manager->targetState = screen;
}
