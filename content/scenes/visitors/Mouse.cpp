#include "content/scenes/visitors/Mouse.h"

#include "content/scenes/visitors/UnlockableArt.h"

namespace {
// In front of the resting dog (4), behind the dog pushing the elephant (7, 8).
constexpr int kMouseOrder = 6;
}  // namespace

void buildMouse(engine::World& world, engine::Node& mouse) {
  unlockable_art::animate(world, mouse, "anim/game_mouse.json");
  unlockable_art::draw(world, mouse, "art/game_mouse.puppet.json", kMouseOrder);
}
