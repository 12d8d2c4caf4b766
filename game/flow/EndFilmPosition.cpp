/*
 * Follows the EndVideo to its film node, controller and player; a missing link leaves what depends
 * on it null, so a null video is accepted.
 */
#include "game/flow/EndFilmPosition.h"

#include "engine/core/Node.h"
#include "game/flow/EndVideo.h"
#include "game/flow/game_last_movie_controller.h"

EndFilmPosition EndFilmPosition::of(const EndVideo* video) {
  EndFilmPosition at;
  engine::Node* film = video ? video->endVideoObject.get() : nullptr;
  at.controller = film ? film->getComponent<game_last_movie_controller>() : nullptr;
  at.player = at.controller ? at.controller->player() : nullptr;
  return at;
}
