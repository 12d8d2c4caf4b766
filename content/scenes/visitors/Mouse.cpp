#include "content/scenes/visitors/Mouse.h"

#include "content/scenes/visitors/VisitorArt.h"

namespace {
// In front of the resting dog (4), behind the dog pushing the elephant (7, 8).
constexpr int kMouseOrder = 6;
}  // namespace

void buildMouse(engine::World& world, engine::Node& mouse) {
  animateNode(world, mouse, "anim/game_mouse.json");
  drawNode(world, mouse, "art/game_mouse.puppet.json", kMouseOrder);
}
