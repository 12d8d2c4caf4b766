#pragma once
// Where the scene's end film stands, for the components that act at one of its frames: the
// film's player and controller as the scene's first EndVideo names them.
#include <cstdint>
#include <optional>

namespace engine {
class Node;
class VideoPlayer;
}  // namespace engine
class EndVideo;
class game_last_movie_controller;

namespace video_frame_watch {

game_last_movie_controller* controllerOf(const EndVideo* video);
engine::VideoPlayer* playerOf(const EndVideo* video);
// The player's current frame while the film is prepared; none otherwise.
std::optional<std::int64_t> preparedFrame(const EndVideo* video);

}  // namespace video_frame_watch
