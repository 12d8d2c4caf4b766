/*
 * Checks the session's scene number against the enumeration's range. For an unknown number, read
 * substitutes Game in its result and leaves the record alone, so it warns on each call; after
 * repair has overwritten the record, read returns it without a warning.
 */
#include "game/flow/StoredGameScene.h"

#include <string>

#include "engine/core/PlatformLog.h"
#include "game/records/GameSession.h"

namespace {
void warnUnknown(GameScene scene) {
  engine::PlatformLog::warning("Unknown game scene " + std::to_string(static_cast<int>(scene)) +
                               " in the session record: treated as Game");
}
}  // namespace

bool StoredGameScene::isKnown(GameScene scene) {
  const auto n = static_cast<int>(scene);
  // Relies on Game being the lowest value and Finished the highest; a scene added outside that
  // range would be treated as unknown.
  return n >= static_cast<int>(GameScene::Game) && n <= static_cast<int>(GameScene::Finished);
}

GameScene StoredGameScene::read() {
  const GameScene scene = GameSession::gameScene();
  if (isKnown(scene)) return scene;
  warnUnknown(scene);
  return GameScene::Game;
}

void StoredGameScene::repair() {
  const GameScene scene = GameSession::gameScene();
  if (isKnown(scene)) return;
  warnUnknown(scene);
  GameSession::gameScene(GameScene::Game);
}
