/*
 * Prepares the film on enable, counts the delay down, then seeks, plays and disables itself.
 */
#include "game/flow/game_last_movie_controller.h"

#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

namespace {
engine::VideoPlayer* playerOf(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.get();
  return n ? n->getComponent<engine::VideoPlayer>() : nullptr;
}
}  // namespace

void game_last_movie_controller::onEnable() {
  if (engine::VideoPlayer* film = playerOf(videoObject)) film->prepare();
}

void game_last_movie_controller::update() {
  // Scaled time stands still at a time scale of 0, so the wait pauses with the game.
  delay -= world().time().deltaTime;
  engine::VideoPlayer* film = playerOf(videoObject);
  if (delay > 0 || !film || !film->isPrepared()) return;
  film->setFrame(startFrame);
  film->play();
  // Without this, each later update would seek back to startFrame.
  setEnabled(false);
}
