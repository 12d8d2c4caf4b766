#pragma once

class bird_controller;

namespace engine {
class Node;
class World;
}  // namespace engine

// The bird on its node (a child of the picture's root, like the dog), with its droppings as
// children: "birdpoop1", the one that falls onto the dog's knee, and "birdpoop2", the one that
// sticks to the dog's face; and the node "BirdCamera" that the visit shows. Sets every
// reference of the bird and its droppings but those of sheep B.
void buildBird(engine::World& world, bird_controller& bird, engine::Node& dog);

// The droppings that fall on sheep B ("poop_hitusji_1") and stick to it ("poop_hitsuji_2"),
// children of sheep B's node so they stay on the sheep wherever it is placed.
void buildSheepDroppings(engine::World& world, bird_controller& bird, engine::Node& sheepB);
