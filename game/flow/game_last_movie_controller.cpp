#include "game/flow/game_last_movie_controller.h"

#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

engine::VideoPlayer* game_last_movie_controller::player() const {
  engine::Node* n = videoObject.get();
  return n ? n->getComponent<engine::VideoPlayer>() : nullptr;
}

void game_last_movie_controller::onEnable() {
  if (engine::VideoPlayer* p = player()) p->prepare();
}

void game_last_movie_controller::update() {
  delay -= world().time().deltaTime;
  engine::VideoPlayer* p = player();
  if (delay > 0 || !p || !p->isPrepared()) return;
  p->setFrame(startFrame);
  p->play();
  setEnabled(false);
}
