#pragma once

namespace engine {
class AnimationController;
class Node;
class World;
}  // namespace engine

// The turtle's two nodes: its arrival "game_turtle_add", which drops it in and hands over to
// the turtle "game_turtle_01" under "game_turtle_parent", both at the turtle's place on the
// floor in front of the mat, left of the dog's feet. Returns the turtle's controller.
namespace turtle_scene {

inline constexpr const char* kGraph = "anim/game_turtle.json";
inline constexpr const char* kArrivalGraph = "anim/game_turtle_add.json";
inline constexpr const char* kPuppet = "art/game_turtle.puppet.json";
// In front of the mat and the dog.
inline constexpr int kOrder = 9;

engine::AnimationController& build(engine::World& world, engine::Node& arrival, engine::Node& parent,
                                   engine::Node& turtle, engine::Node& dog);

}  // namespace turtle_scene
