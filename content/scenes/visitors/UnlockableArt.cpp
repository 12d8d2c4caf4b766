#include "content/scenes/visitors/UnlockableArt.h"

#include <string>

#include "content/ContentDirectory.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"

namespace unlockable_art {

engine::AnimationController& animate(engine::World& world, engine::Node& node, std::string_view graph) {
  return node.addComponent<engine::AnimationController>(
      engine::AnimationSystem::of(world).graphs().load(contentFile(graph)));
}

engine::SpriteRenderer& draw(engine::World& world, engine::Node& node, std::string_view puppet, int sortingOrder) {
  auto* sprite = node.getComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = &node.addComponent<engine::SpriteRenderer>();
  sprite->setPuppet(engine::PuppetLibrary::of(world).load(contentFile(puppet)));
  sprite->sortingOrder = sortingOrder;
  return *sprite;
}

}  // namespace unlockable_art
