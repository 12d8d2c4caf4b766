/*
 * Decides each frame from the player's prepared and playing flags alone, keeping no memory of
 * earlier frames; without a player, cameraSettings is simply kept hidden.
 */
#include "game/visitors/game_melt_movie_controller.h"

#include "engine/video/VideoPlayer.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void game_melt_movie_controller::update() {
  const auto* player = node().getComponent<engine::VideoPlayer>();
  if (player && player->isPrepared() && !player->isPlaying()) {
    node().setActive(false);
    if (engine::AnimationController* dog = hukkin.get()) dog->play("game_melt_2", 0, kMeltAfterFilm);
    setActive(cameraSettings, true);
    return;
  }
  setActive(cameraSettings, false);
}
