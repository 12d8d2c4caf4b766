#include "game/flow/GameSessionTimer.h"

#include "engine/core/World.h"
#include "game/flow/SharedFlags.h"
#include "game/records/GameSession.h"

void GameSessionTimer::update() {
  if (sharedFlags().isPaused || GameSession::gameScene() != GameScene::Game) return;
  // Through the setter, which leaves the record unmarked when a frame adds nothing.
  GameSession::currentTime(GameSession::currentTime() + world().time().deltaTime);
}
