#pragma once
#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

class VideoPlayer;
struct Film;

// A video player's current picture as an image the draw list can sample. It is converted
// again only when the player shows another frame (or another film).
class FilmPicture {
 public:
  // Null while the player has no picture (no film, or not prepared yet).
  const render::Image* update(VideoPlayer& player);

 private:
  render::Image image_;
  const Film* film_ = nullptr;
  std::int64_t frame_ = -1;
};

}  // namespace engine
