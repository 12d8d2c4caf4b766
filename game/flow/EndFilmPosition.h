#pragma once
// Where the end film of a scene stands, for the components that act at one of its frames:
// its controller through the scene's EndVideo, and that controller's video player.
namespace engine {
class Node;
class VideoPlayer;
}  // namespace engine
class EndVideo;
class game_last_movie_controller;

struct EndFilmPosition {
  game_last_movie_controller* controller = nullptr;
  engine::VideoPlayer* player = nullptr;

  static EndFilmPosition of(const EndVideo* video);
};
