#include "game/play/DogSpriteOrder.h"

#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"

namespace DogSpriteOrder {

void apply(engine::Node& dog, int order) {
  if (auto* sprite = dog.getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

}  // namespace DogSpriteOrder
