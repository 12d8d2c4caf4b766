#include "content/scenes/visitors/VisitorArt.h"

#include <string>

#include "content/ContentDirectory.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"

engine::SpriteRenderer& drawVisitor(engine::World& world, engine::Node& node, const VisitorArt& art) {
  node.localPosition = art.place;
  node.localScale = {art.scale, art.scale, 1};
  auto* sprite = node.getComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = &node.addComponent<engine::SpriteRenderer>();
  sprite->setPuppet(engine::PuppetLibrary::of(world).load(contentFile(art.puppet)));
  sprite->sortingOrder = art.sortingOrder;
  sprite->look = art.look;
  return *sprite;
}

engine::AnimationController& animateVisitor(engine::World& world, engine::Node& node, const VisitorArt& art) {
  auto graph = engine::AnimationSystem::of(world).graphs().load(contentFile(art.graph));
  auto& controller = node.addComponent<engine::AnimationController>(std::move(graph));
  drawVisitor(world, node, art);
  return controller;
}
