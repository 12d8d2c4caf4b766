#pragma once
#include <cstdint>
#include <memory>

#include "engine/video/Film.h"

namespace film_test {

// A film of `frames` frames at 30 a second that draws a flat colour: small enough for a test
// to play through in a few frames, real enough for the video player.
inline std::shared_ptr<const engine::Film> tinyFilm(std::int64_t frames, const char* name = "test_film") {
  auto film = std::make_shared<engine::Film>();
  film->name = name;
  film->width = 8;
  film->height = 4;
  film->frameCount = frames;
  film->frameRate = 30;
  film->draw = [](std::int64_t frame, engine::FrameTarget& target) {
    target.clear(static_cast<std::uint8_t>(frame), 90, 160, 255);
  };
  return film;
}

}  // namespace film_test
