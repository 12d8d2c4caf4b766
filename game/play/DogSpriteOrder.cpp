#include "game/play/DogSpriteOrder.h"

namespace DogSpriteOrder {

void apply(engine::Node& /*dog*/, int /*order*/) {}

}  // namespace DogSpriteOrder
