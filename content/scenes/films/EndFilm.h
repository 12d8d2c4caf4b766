#pragma once
// The end film on the node "game_last_movie": its film and canvas, its controller, and on the
// end film's scene group the two components that act at the score part's frame.
namespace engine {
class Node;
class World;
}  // namespace engine

void placeEndFilm(engine::World& world, engine::Node& film, engine::Node& videoScene, engine::Node& scoreScene);
