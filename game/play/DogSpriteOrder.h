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

// The puppet sprite of the dog takes the order once the scene's sprite renderer exists;
// until then the writers keep the value for whoever reads it.
void apply(engine::Node& dog, int order);
}  // namespace DogSpriteOrder
