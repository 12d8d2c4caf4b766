#pragma once
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

// Where the dog's sprite is drawn against the elephant: 8 in front of it, 7 while it sucks
// (the dog partly behind its trunk), 4 otherwise. Both the manual rules and automatic mode
// write it through one of these, which finds the dog's sprite once.
class DogSpriteOrder {
 public:
  static constexpr int kInFront = 8;
  static constexpr int kSucked = 7;
  static constexpr int kNormal = 4;

  // Sets the sorting order of the sprite on `dog`; a dog drawn without one (a test world)
  // has nothing to order.
  void apply(engine::Node& dog, int order);

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;
  bool searched_ = false;
};
