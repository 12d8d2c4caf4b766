/*
 * Plays the landing sound on entry and swaps the arrival node for the turtle on exit.
 */
#include "game/audio/hooks/TurtleSoundHooks.h"

#include <stdexcept>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"

namespace {
// Turns a failed lookup into an exception naming the node, so callers can use the result as a
// reference.
engine::Node& nodeNamed(engine::Node* node, std::string_view name) {
  if (!node) throw std::runtime_error("game_turtle_add_01_se: no node named \"" + std::string(name) + "\"");
  return *node;
}
}  // namespace

void game_turtle_add_01_se::onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) {
  Sounds::PlayOneShot(SoundEvent::turtle_drop, 1);
}

void game_turtle_add_01_se::onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                        int) {
  engine::World& world = controller.world();
  // Runs before the other lookups, so if one of those throws, the arrival node is already
  // inactive.
  nodeNamed(world.find("game_turtle_add"), "game_turtle_add").setActive(false);
  engine::Node& parent = nodeNamed(world.find("game_turtle_parent"), "game_turtle_parent");
  nodeNamed(parent.findChild("game_turtle_01"), "game_turtle_01").setActive(true);
}
