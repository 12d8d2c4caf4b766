#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/FilmStage.h"
#include "engine/video/Film.h"

namespace engine {

// A film drawn by puppets: `compose` places, for each frame, what the stage shows (its camera,
// background, puppets at their clip times); the film's draw callback renders it into the
// video player's picture. Frames are drawn in whatever order the player asks for them, so
// `compose` derives everything from the frame number.
class PuppetFilm {
 public:
  using Compose = std::function<void(std::int64_t frame, FilmStage& stage)>;

  static std::shared_ptr<Film> make(std::string name, int width, int height, std::int64_t frameCount, Compose compose,
                                    float frameRate = 30);
};

}  // namespace engine
