/*
 * Makes a node move and draw by adding an animation controller and a puppet sprite, both loaded
 * from files below the content folder.
 */
#include "content/scenes/visitors/PuppetedVisitor.h"

#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"

namespace {
std::string contentPath(const char* relative) { return std::string(CRUNCHPUP_CONTENT_DIR) + "/" + relative; }
}  // namespace

engine::AnimationController& puppetVisitor(engine::World& world, engine::Node& node, const char* graph,
                                           const char* puppet, int sortingOrder) {
  // The graph is loaded before the controller is added, so a failed load leaves the node without
  // one.
  auto& controller =
      node.addComponent<engine::AnimationController>(engine::AnimationSystem::of(world).graphs().load(contentPath(graph)));
  // Adds a sprite without looking for an existing one, so this is meant to run once per node.
  auto& sprite = node.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(engine::PuppetLibrary::of(world).load(contentPath(puppet)));
  sprite.sortingOrder = sortingOrder;
  return controller;
}
