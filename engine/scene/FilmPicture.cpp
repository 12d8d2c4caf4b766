/*
 * Caches the player's picture under the film pointer and frame number it was copied from.
 */
#include "engine/scene/FilmPicture.h"

#include <span>

#include "engine/video/VideoPlayer.h"

namespace engine {

const render::Image* FilmPicture::update(VideoPlayer& player) {
  const FrameTarget* picture = player.texture();
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return nullptr;
  // Both are compared, since another film can stand at the same frame number.
  if (player.film.get() != film_ || player.frame() != frame_) {
    const std::size_t bytes = std::size_t(picture->width()) * std::size_t(picture->height()) * 4;
    image_.assign(picture->width(), picture->height(), std::span<const std::uint8_t>(picture->pixels(), bytes));
    film_ = player.film.get();
    frame_ = player.frame();
  }
  return &image_;
}

}  // namespace engine
