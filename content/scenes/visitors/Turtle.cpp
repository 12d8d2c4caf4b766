/*
 * Places the turtle's arrival node and the parent of its main node on one spot, and gives both
 * turtles the same puppet and order.
 */
#include "content/scenes/visitors/Turtle.h"

#include "content/scenes/visitors/VisitorArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/visitors/turtle/turtle_controller.h"

namespace turtle_scene {

namespace {
constexpr engine::Vec3 kPlace{-3.3f, -3.25f, 0};
}  // namespace

engine::AnimationController& build(engine::World& world, engine::Node& arrival, engine::Node& parent,
                                   engine::Node& turtle, engine::Node& dog) {
  arrival.localPosition = kPlace;
  puppetVisitor(world, arrival, kArrivalGraph, kPuppet, kOrder);
  // The place goes on the parent; the turtle's own local position is left as it is, relative to
  // this spot.
  parent.localPosition = kPlace;
  auto& animator = puppetVisitor(world, turtle, kGraph, kPuppet, kOrder);
  turtle.addComponent<turtle_controller>().hukkin = dog.getComponent<engine::AnimationController>();
  return animator;
}

}  // namespace turtle_scene
