/*
 * Performs one debug action when its button is clicked. update() asks for a click on its own node,
 * and perform() carries out whatever `action` selects. The two resets clear stored state and then
 * reload the game, while the others act on the running scene.
 */
#include "game/debug/UIDebugActionButton.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/play/CharacterManager.h"
#include "game/records/GameSession.h"
#include "game/records/PlatformData.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/records/UIButtonState.h"
#include "game/services/Achievements.h"

namespace {
void reload() {
  // Without a scene manager nothing is reloaded, though the resets done before it stand.
  if (UISceneLoadAndResetManager::instance) UISceneLoadAndResetManager::instance->ReloadGame(false);
}
}  // namespace

void UIDebugActionButton::update() {
  if (UIButtonState::clicked(node())) perform();
}

void UIDebugActionButton::perform() {
  switch (action) {
    case Action::ResetEverything:
      // The stores are cleared before the reload, so the game comes up again from the cleared
      // state.
      Progress::ResetAll();
      GameSession::ResetAll();
      Settings::ResetAll();
      PlatformData::ResetAll();
      if (Achievements::instance) Achievements::instance->ClearAll();
      reload();
      return;
    case Action::FinishSession:
      // Only from play: the end film and screens already lead to the end.
      if (GameSession::gameScene() == GameScene::Game) GameSession::gameScene(GameScene::EndVideo);
      return;
    case Action::RestartGame:
      // Clears the session alone; progress, settings, platform data and achievements are kept.
      GameSession::ResetAll();
      reload();
      return;
    case Action::RefreshCharacters:
      if (auto* characters = world().findFirstObjectOfType<CharacterManager>()) characters->Refresh();
      return;
  }
  // Each case returns, so only a value that matches none of them gets here.
  throw std::out_of_range("UIDebugActionButton: no action " + std::to_string(static_cast<std::int32_t>(action)));
}
