#include "content/scenes/visitors/Seal.h"

#include "content/scenes/visitors/VisitorArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/visitors/ashika_add1_controller.h"
#include "game/visitors/ashika_controller.h"

namespace seal_scene {

namespace {
// Peeking in at the right edge below the pause button; its slide hops up to the first point
// of its path and goes on from there.
constexpr engine::Vec3 kSlideStart{10.0f, 2.3f, 0};
// Right of its place, so it swims in: 3.3 units, some 7.5 s of holding.
constexpr engine::Vec3 kSealStart{5.5f, 0.066f, 0};
}  // namespace

void build(engine::World& world, ashika_add1_controller& slide, ashika_controller& seal, engine::Node& dog) {
  engine::Node& slideNode = slide.node();
  slideNode.localPosition = kSlideStart;
  puppetVisitor(world, slideNode, kSlideGraph, kPuppet, kSlideOrder);

  engine::Node& sealNode = seal.node();
  sealNode.localPosition = kSealStart;
  puppetVisitor(world, sealNode, kSealGraph, kPuppet, kSealOrder);
  seal.ashika = &sealNode;
  seal.hukkin = dog.getComponent<engine::AnimationController>();
}

}  // namespace seal_scene
