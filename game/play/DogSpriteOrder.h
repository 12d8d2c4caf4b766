#pragma once

namespace engine {
class Node;
}

// Where the dog's sprite is drawn against the elephant: 8 in front of it, 7 while it sucks
// (the dog partly behind its trunk), 4 otherwise. Both the manual rules and automatic mode
// write it here.
namespace DogSpriteOrder {
inline constexpr int kInFront = 8;
inline constexpr int kSucked = 7;
inline constexpr int kNormal = 4;

// Sets the sorting order of the sprite on the dog's node; a dog drawn without one (a test
// world) has nothing to order.
void apply(engine::Node& dog, int order);
}  // namespace DogSpriteOrder
