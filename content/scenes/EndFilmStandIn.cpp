/*
 * Makes a film without a video file: each frame is drawn on request from its number alone, so
 * frames can be drawn in any order.
 */
#include "content/scenes/EndFilmStandIn.h"

#include <cstdint>

#include "engine/video/Film.h"

namespace {
constexpr std::int64_t kScorePartFrame = 1013;
// The score part's own few seconds before the film stands still.
constexpr std::int64_t kFrames = kScorePartFrame + 90;
constexpr int kWidth = 160, kHeight = 90;
}  // namespace

std::shared_ptr<const engine::Film> endFilmStandIn() {
  auto film = std::make_shared<engine::Film>();
  film->name = "game_last_movie";
  film->width = kWidth;
  film->height = kHeight;
  film->frameCount = kFrames;
  film->frameRate = 30;
  film->draw = [](std::int64_t frame, engine::FrameTarget& target) {
    // Integer division rounds down: frame 1013 of 1103 fills 146 of 160 columns, and the last
    // frame, 1102, fills 159.
    const int filled = static_cast<int>(static_cast<std::int64_t>(kWidth) * frame / kFrames);
    target.clear(0xF6, 0xE9, 0xD2, 0xFF);
    // Twelve rows around the middle, 39 to 50.
    for (int y = kHeight / 2 - 6; y < kHeight / 2 + 6; ++y)
      for (int x = 0; x < filled; ++x) {
        std::uint8_t* p = target.pixel(x, y);
        p[0] = 0xF2, p[1] = 0x89, p[2] = 0x6B, p[3] = 0xFF;
      }
  };
  return film;
}
