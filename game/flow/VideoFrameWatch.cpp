/*
 * Follows a chain from the EndVideo to its film node, the controller there, the node that
 * controller names and the player on it. A missing link passes null on, so callers may hand in a
 * null video.
 */
#include "game/flow/VideoFrameWatch.h"

#include "engine/core/Node.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EndVideo.h"
#include "game/flow/game_last_movie_controller.h"

namespace video_frame_watch {

game_last_movie_controller* controllerOf(const EndVideo* video) {
  engine::Node* film = video ? video->endVideoObject.get() : nullptr;
  return film ? film->getComponent<game_last_movie_controller>() : nullptr;
}

engine::VideoPlayer* playerOf(const EndVideo* video) {
  const game_last_movie_controller* controller = controllerOf(video);
  engine::Node* node = controller ? controller->videoObject.get() : nullptr;
  return node ? node->getComponent<engine::VideoPlayer>() : nullptr;
}

std::optional<std::int64_t> preparedFrame(const EndVideo* video) {
  const engine::VideoPlayer* player = playerOf(video);
  // An empty result keeps "not prepared" apart from frame 0, which is a real position.
  if (!player || !player->isPrepared()) return std::nullopt;
  return player->frame();
}

}  // namespace video_frame_watch
