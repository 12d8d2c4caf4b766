#pragma once
// The films' nodes in the game scene: each film node gets its video player with the film of
// its script, its sound track on the mixer's Film group, and a full-screen canvas that shows
// the picture at 16:9 (bars on other screens) over the game and under the screens (the
// in-game screen's count and pause button, the pause menu).
namespace engine {
class Node;
class World;
}  // namespace engine

struct FilmShowing {
  // The milestone and melt films start when their node is shown and start over at the next
  // showing; the end film is started by its own controller.
  bool playWhenShown = true;
};

// Puts the film of content/films/`script` on `filmNode`; returns the canvas that shows it.
engine::Node& attachFilm(engine::World& world, engine::Node& filmNode, const char* script,
                         FilmShowing showing = FilmShowing{});
