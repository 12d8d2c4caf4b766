/*
 * Hands the player's picture to the raw image late in the frame, and clears the texture when the
 * player is gone.
 */
#include "game/flow/EndFilmPicture.h"

#include "engine/core/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

void EndFilmPicture::lateUpdate() {
  auto* image = node().getComponent<engine::ui::RawImage>();
  engine::VideoPlayer* film = player.get();
  if (image) image->texture = film ? picture_.update(*film) : nullptr;
}
