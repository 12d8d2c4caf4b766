#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

// The new dogs' puppy, the three flowers, the halo (goko), the dog's aura, the small buddha and
// the big buddha's aura, each drawn and placed, and the new dogs' references to them and to
// the dog, sheep B, the turtle and the buddha. The new dogs' and the buddha's own nodes and
// controllers are made by the scene before.
// Returns the two that automatic mode hides.
struct BuddhaFoundNodes {
  engine::Node& dogAura;
  engine::Node& smallBuddha;
};
BuddhaFoundNodes placeNewDogsAndBuddha(engine::World& world, engine::Node& all, engine::Node& newDogs, engine::Node& dog,
                                       engine::Node& sheepB, engine::Node& turtle, engine::Node& buddha);
