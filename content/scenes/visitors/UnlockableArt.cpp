/*
 * Loads a graph or a puppet by its path below the content folder and puts it on a node, as an
 * animation controller or a sprite.
 */
#include "content/scenes/visitors/UnlockableArt.h"

#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"

namespace unlockable_art {

namespace {
// A string_view cannot be added to a std::string with +, hence the explicit conversion.
std::string contentPath(std::string_view relative) {
  return std::string(CRUNCHPUP_CONTENT_DIR) + "/" + std::string(relative);
}
}  // namespace

engine::AnimationController& animate(engine::World& world, engine::Node& node, std::string_view graph) {
  return node.addComponent<engine::AnimationController>(
      engine::AnimationSystem::of(world).graphs().load(contentPath(graph)));
}

engine::SpriteRenderer& draw(engine::World& world, engine::Node& node, std::string_view puppet, int sortingOrder) {
  // Reuses the node's sprite if there is one, so drawing a node again swaps its puppet and order
  // instead of adding a second sprite.
  auto* sprite = node.getComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = &node.addComponent<engine::SpriteRenderer>();
  sprite->setPuppet(engine::PuppetLibrary::of(world).load(contentPath(puppet)));
  sprite->sortingOrder = sortingOrder;
  return *sprite;
}

}  // namespace unlockable_art
