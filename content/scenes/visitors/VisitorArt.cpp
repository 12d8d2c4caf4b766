/*
 * Turns graph and puppet files into components on a visitor's node. animateNode and drawNode each
 * do one half, and the other builders combine them: puppetVisitor leaves the node's place alone,
 * while drawVisitor and animateVisitor also set place, scale and look from a VisitorArt entry.
 */
#include "content/scenes/visitors/VisitorArt.h"

#include <string>

#include "content/ContentDirectory.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/ui/effects/SetSortingLayer.h"

engine::AnimationController& animateNode(engine::World& world, engine::Node& node, const char* graph) {
  // Loaded before the component is added, so a load that throws leaves the node without a
  // controller.
  auto loaded = engine::AnimationSystem::of(world).graphs().load(contentFile(graph));
  return node.addComponent<engine::AnimationController>(std::move(loaded));
}

engine::SpriteRenderer& drawNode(engine::World& world, engine::Node& node, const char* puppet, int sortingOrder) {
  auto* sprite = node.getComponent<engine::SpriteRenderer>();
  // A second call on the same node changes the sprite it has; settings other than puppet and order
  // are not reset here.
  if (!sprite) sprite = &node.addComponent<engine::SpriteRenderer>();
  sprite->setPuppet(engine::PuppetLibrary::of(world).load(contentFile(puppet)));
  sprite->sortingOrder = sortingOrder;
  return *sprite;
}

engine::AnimationController& puppetVisitor(engine::World& world, engine::Node& node, const char* graph,
                                           const char* puppet, int sortingOrder) {
  auto& controller = animateNode(world, node, graph);
  drawNode(world, node, puppet, sortingOrder);
  return controller;
}

engine::SpriteRenderer& drawVisitor(engine::World& world, engine::Node& node, const VisitorArt& art) {
  node.localPosition = art.place;
  node.localScale = {art.scale, art.scale, 1};
  engine::SpriteRenderer& sprite = drawNode(world, node, art.puppet, art.sortingOrder);
  // The look lets one puppet file serve several visitors: sheep A uses "base" and sheep B "sheepB"
  // of the same puppet.
  sprite.look = art.look;
  return sprite;
}

// `art.graph` must be set; entries without a graph, such as the auras, go through drawVisitor
// alone.
engine::AnimationController& animateVisitor(engine::World& world, engine::Node& node, const VisitorArt& art) {
  auto& controller = animateNode(world, node, art.graph);
  drawVisitor(world, node, art);
  return controller;
}

// Call it after the node is drawn: without a sprite the immediate part below is skipped and only
// the component is added.
void keepOnSortingLayer(engine::Node& node, const char* layer, int sortingOrder) {
  auto& keep = node.addComponent<SetSortingLayer>();
  keep.sortingLayerName = layer;
  keep.sortingOrder = sortingOrder;
  // At once too, as an authored scene would be saved: a node built hidden is drawn right in the
  // frame it is first shown.
  if (auto* sprite = node.getComponent<engine::SpriteRenderer>()) {
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = sortingOrder;
  }
}
