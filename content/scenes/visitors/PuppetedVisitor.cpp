#include "content/scenes/visitors/PuppetedVisitor.h"

#include <string>

#include "content/ContentDirectory.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"

engine::AnimationController& puppetVisitor(engine::World& world, engine::Node& node, const char* graph,
                                           const char* puppet, int sortingOrder) {
  auto& controller =
      node.addComponent<engine::AnimationController>(engine::AnimationSystem::of(world).graphs().load(contentFile(graph)));
  auto& sprite = node.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(engine::PuppetLibrary::of(world).load(contentFile(puppet)));
  sprite.sortingOrder = sortingOrder;
  return controller;
}
