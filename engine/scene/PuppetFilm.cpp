#include "engine/scene/PuppetFilm.h"

namespace engine {

std::shared_ptr<Film> PuppetFilm::make(std::string name, int width, int height, std::int64_t frameCount,
                                       Compose compose, float frameRate) {
  auto film = std::make_shared<Film>();
  film->name = std::move(name);
  film->width = width;
  film->height = height;
  film->frameCount = frameCount;
  film->frameRate = frameRate;
  // The stage is the film's own: its buffers live as long as the film and serve every player.
  auto stage = std::make_shared<FilmStage>(width, height);
  film->draw = [stage, compose = std::move(compose)](std::int64_t frame, FrameTarget& target) {
    stage->begin();
    if (compose) compose(frame, *stage);
    stage->finish(target);
  };
  return film;
}

}  // namespace engine
