/*
 * Builds the bird's nodes and two pairs of droppings, one for the dog and one for sheep B, each
 * pair having a falling and a sticking node. buildBird has to run before buildSheepDroppings,
 * which takes the dog from the bird and extends the sticking dropping made for the dog. The
 * controllers then reach one another through the references set here.
 */
#include "content/scenes/visitors/Bird.h"

#include "content/scenes/visitors/VisitorArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/play/FindOnNode.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/bird_poop1_sound.h"
#include "game/visitors/bird_poop2_controller.h"
#include "game/visitors/bird_poop2_hitsuji.h"

namespace {

// The bird flies in front of everything on the mat; the droppings sit on what they hit, in
// front of the dog in every state (up to 8) and of the sheep.
constexpr int kBirdOrder = 9;
constexpr int kDroppingOrder = 10;

// The node starts inactive and joins its parent's scene, so a dropping stays hidden until
// something activates it.
engine::Node& child(engine::World& world, const char* name, engine::Node& parent) {
  engine::Node& n = world.createNode(name, &parent, parent.scene());
  n.setActive(false);
  return n;
}

}  // namespace

void buildBird(engine::World& world, bird_controller& bird, engine::Node& dog) {
  engine::Node& birdNode = bird.node();
  animateNode(world, birdNode, "anim/game_bird.json");
  drawNode(world, birdNode, "art/game_bird.puppet.json", kBirdOrder);

  engine::Node& falling = child(world, "birdpoop1", birdNode);
  animateNode(world, falling, "anim/game_birdpoop1.json");
  drawNode(world, falling, "art/game_birdpoop1.puppet.json", kDroppingOrder);
  falling.addComponent<bird_poop1_sound>();

  engine::Node& stuck = child(world, "birdpoop2", birdNode);
  animateNode(world, stuck, "anim/game_birdpoop2.json");
  drawNode(world, stuck, "art/game_birdpoop2.puppet.json", kDroppingOrder);
  auto& sticking = stuck.addComponent<bird_poop2_controller>();
  sticking.igaguri = &dog;
  // Looked up once, here, so the dog's animation controller must already be on its node.
  sticking.igaguri_anim = dog.getComponent<engine::AnimationController>();

  // Has no parent, unlike the droppings, so it neither moves with the bird nor is hidden with it.
  engine::Node& camera = world.createNode("BirdCamera", nullptr, birdNode.scene());
  camera.setActive(false);
  bird.igaguri = &dog;
  bird.birdpoop1 = &falling;
  bird.birdpoop2 = &stuck;
  bird.BirdCamera = &camera;
}

void buildSheepDroppings(engine::World& world, bird_controller& bird, engine::Node& sheepB) {
  engine::Node& falling = child(world, "poop_hitusji_1", sheepB);
  // The fall reuses the graph of the dog's dropping with a puppet of its own; the sticking one
  // below has its own graph too.
  animateNode(world, falling, "anim/game_birdpoop1.json");
  drawNode(world, falling, "art/game_birdpoop1_hitsuji.puppet.json", kDroppingOrder);
  falling.addComponent<bird_poop1_sound>();

  engine::Node& stuck = child(world, "poop_hitsuji_2", sheepB);
  auto& stuckAnim = animateNode(world, stuck, "anim/game_birdpoop2_hitsuji.json");
  drawNode(world, stuck, "art/game_birdpoop2_hitsuji.puppet.json", kDroppingOrder);
  auto& onSheep = stuck.addComponent<bird_poop2_hitsuji>();
  engine::Node& dog = *bird.igaguri;
  onSheep.igaguri = &dog;
  onSheep.igaguri_anim = dog.getComponent<engine::AnimationController>();

  bird.hitsuji_B = &sheepB;
  bird.poop_hitusji_1 = &falling;
  // The bird keeps what animateNode returned here, not the node as it does for birdpoop2.
  bird.poop2anim_hitsuji = &stuckAnim;
  // The dog's sticking dropping needs the sheep's nodes as well; this is skipped if no such
  // component is found.
  if (auto* onDog = componentOf<bird_poop2_controller>(bird.birdpoop2)) {
    onDog->poop_hitsuji_2 = &stuck;
    onDog->hitsuji_B = &sheepB;
  }
}
