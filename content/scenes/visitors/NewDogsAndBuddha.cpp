/*
 * Creates the puppy, flowers, halo, two auras and small buddha as child nodes and draws them from
 * the layout table. The puppy's animator, the flowers and the halo are entered in the new dogs'
 * rules, while the auras and the small buddha get controllers that hold the dog's or the buddha's
 * animator. Those animators and the new dogs' rules are looked up here, so they must be on their
 * nodes before the call.
 */
#include "content/scenes/visitors/NewDogsAndBuddha.h"

#include "content/scenes/visitors/VisitorPlaces.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/visitors/newdogs/aura_controller.h"
#include "game/visitors/newdogs/aura_dog_controller.h"
#include "game/visitors/newdogs/goko.h"
#include "game/visitors/newdogs/hotoke_mini_controller.h"
#include "game/visitors/newdogs_controller.h"

namespace {

engine::Node& child(engine::World& world, const char* name, engine::Node& parent, bool active) {
  engine::Node& n = world.createNode(name, &parent, parent.scene());
  n.setActive(active);
  return n;
}

// A sprite that its controller fades in from nothing.
void startInvisible(engine::SpriteRenderer& sprite) { sprite.setAlpha(0); }

}  // namespace

BuddhaFoundNodes placeNewDogsAndBuddha(engine::World& world, engine::Node& all, engine::Node& newDogs, engine::Node& dog,
                                       engine::Node& sheepB, engine::Node& turtle, engine::Node& buddha) {
  namespace places = visitor_places;
  auto* dogAnim = dog.getComponent<engine::AnimationController>();
  auto& rules = *newDogs.getComponent<newdogs_controller>();
  rules.hukkincontroll = &dog;
  rules.hukkin = dogAnim;
  rules.hukkin_ke = dogAnim;
  rules.sheep = &sheepB;
  rules.turtle = &turtle;
  rules.hotoke = buddha.getComponent<engine::AnimationController>();

  // The puppy has its own place in the picture, not beside its group: its local place and
  // scale undo the group's.
  engine::Node& puppy = child(world, "game_newdogs_honban", newDogs, true);
  // Writes the puppy's place and scale as if it stood directly under the root, so the local values
  // below have to be set after it.
  rules.animator_honban = &animateVisitor(world, puppy, places::kPuppy);
  const float groupScale = places::kNewDogs.scale;
  // With the group at (-2.4, -5.0) and scale 0.9, x is (5.9 + 2.4) / 0.9 = 9.22 and y is (-3.3 +
  // 5.0) / 0.9 = 1.89. This holds only while the group itself stands unrotated at kNewDogs.
  puppy.localPosition = {(places::kPuppy.place.x - places::kNewDogs.place.x) / groupScale,
                         (places::kPuppy.place.y - places::kNewDogs.place.y) / groupScale, 0};
  puppy.localScale = {places::kPuppy.scale / groupScale, places::kPuppy.scale / groupScale, 1};

  const char* flowerNames[3] = {"game_flower_01", "game_flower_02", "game_flower_03"};
  engine::Ref<engine::Node>* flowerRefs[3] = {&rules.flower_01, &rules.flower_02, &rules.flower_03};
  for (int i = 0; i < 3; ++i) {
    // A copy for each flower: the shared entry has no graph, and animateVisitor needs one.
    VisitorArt art = places::kFlower;
    art.graph = places::kFlowerGraphs[i];
    // The three stand at x 2.7, 3.85 and 5.0.
    art.place.x += places::kFlowerSpacing * static_cast<float>(i);
    // The flowers start inactive; the other nodes made here start active.
    engine::Node& flower = child(world, flowerNames[i], all, false);
    animateVisitor(world, flower, art);
    *flowerRefs[i] = &flower;
  }

  engine::Node& halo = child(world, "goko", all, true);
  animateVisitor(world, halo, places::kGoko);
  halo.addComponent<goko>();
  rules.goko = &halo;

  engine::Node& dogAura = child(world, "aura_dog", all, true);
  startInvisible(drawVisitor(world, dogAura, places::kDogAura));
  dogAura.addComponent<aura_dog_controller>().hukkin = dogAnim;

  engine::Node& smallBuddha = child(world, "hotoke_mini", all, true);
  startInvisible(drawVisitor(world, smallBuddha, places::kSmallBuddha));
  smallBuddha.addComponent<hotoke_mini_controller>().hukkin = dogAnim;

  // A child of the buddha, so its place and scale are relative: it moves with the buddha, 1.3 of
  // the buddha's own units above its origin.
  engine::Node& buddhaAura = child(world, "aura", buddha, true);
  startInvisible(drawVisitor(world, buddhaAura, places::kBuddhaAura));
  buddhaAura.addComponent<aura_controller>().hotoke = buddha.getComponent<engine::AnimationController>();
  return {dogAura, smallBuddha};
}
