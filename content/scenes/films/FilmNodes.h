#pragma once
// The films' nodes in the game scene: each film node gets its video player with the film of
// its script, its sound track on the mixer's Film group, and a full-screen canvas that shows
// the picture at 16:9 (bars on other screens) over the game and under the screens (the
// in-game screen's count and pause button, the pause menu).
namespace engine {
class Node;
class World;
}  // namespace engine


namespace engine {
class VideoPlayer;
}

// The video player of `filmNode` (added when missing) with the film of content/films/`script`
// and its sound track on the mixer's Film group.
engine::VideoPlayer& attachFilmPlayer(engine::World& world, engine::Node& filmNode, const char* script);

// That, and the canvas that shows the film, which it returns.
// The milestone and melt films start when their node is shown and start over at the next
// showing. (The end film is started by its controller and shown by the flow's own canvas.)
engine::Node& attachFilm(engine::World& world, engine::Node& filmNode, const char* script);

// On `canvas` (full screen), the picture of the film of `filmNode` (whose player is attached) at
// the film's own shape, with the stage's bars round it on a screen of another shape; returns
// the picture's node.
engine::Node& showFilmPicture(engine::World& world, engine::Node& filmNode, engine::Node& canvas);
