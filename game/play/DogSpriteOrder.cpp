#include "game/play/DogSpriteOrder.h"

#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"

void DogSpriteOrder::apply(engine::Node& dog, int order) {
  // The flag also remembers a failed search. The first `dog` passed decides the sprite for later
  // calls.
  if (!searched_) {
    sprite_ = dog.getComponent<engine::SpriteRenderer>();
    searched_ = true;
  }
  if (engine::SpriteRenderer* sprite = sprite_.get()) sprite->sortingOrder = order;
}
