/*
 * Builds three monkeys: two on nodes their controllers already sit on, and a follower created
 * under the stay node. Each is placed, scaled and given a graph and a puppet. The first two share
 * one spot and also get a nose sprite as a child, tied to their own animator and to the state
 * names it is shown in.
 */
#include "content/scenes/visitors/Monkeys.h"

#include <string_view>

#include "content/scenes/visitors/VisitorArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/monkey_new_enter_controller.h"
#include "game/visitors/monkeys/MonkeyNoseStretch.h"
#include "game/visitors/monkeys/monkey_controller.h"

namespace monkeys_scene {

namespace {
constexpr engine::Vec3 kScaled{kScale, kScale, 1};
// The nose's base on the monkey's face (the puppet's NOSE_BASE).
constexpr engine::Vec3 kNoseBase{-0.5f, 1.12f, 0};
// Where the game stretches the nose; the walking monkey's puppet draws its own.
constexpr std::string_view kArrivalStretchStates[] = {"game_monkey_new_enter_01"};
constexpr std::string_view kStayStretchStates[] = {"game_monkey_new_A_stay"};

// A span owns nothing, so `shownIn` should point at names that outlive the monkey; both calls pass
// constant arrays of this namespace.
void addStretchedNose(engine::World& world, engine::Node& monkey, engine::AnimationController& animator,
                      std::span<const std::string_view> shownIn) {
  engine::Node& nose = world.createNode("nose", &monkey, monkey.scene());
  // Local to the monkey, so its scale applies: 1.3 times (-0.5, 1.12) puts the base at (-0.65,
  // 1.456) from the monkey's place.
  nose.localPosition = kNoseBase;
  // One order above the face: 7 over 6.
  auto& sprite = drawNode(world, nose, kNosePuppet, kOrder + 1);
  auto& stretch = nose.addComponent<MonkeyNoseStretch>();
  stretch.monkey = &animator;
  stretch.nose = &sprite;
  stretch.shownIn = shownIn;
}
}  // namespace

void build(engine::World& world, monkey_new_enter_controller& arrival, engine::Node& stay,
           monkey_new_controller& nose, engine::Node& dog) {
  engine::Node& arrivalNode = arrival.node();
  arrivalNode.localPosition = kNoseMonkeyPlace;
  arrivalNode.localScale = kScaled;
  addStretchedNose(world, arrivalNode, puppetVisitor(world, arrivalNode, kArrivalGraph, kPuppet, kOrder),
                   kArrivalStretchStates);

  engine::Node& noseMonkey = nose.node();
  noseMonkey.localPosition = kNoseMonkeyPlace;
  noseMonkey.localScale = kScaled;
  addStretchedNose(world, noseMonkey, puppetVisitor(world, noseMonkey, kNoseMonkeyGraph, kPuppet, kOrder),
                   kStayStretchStates);

  engine::Node& follower = world.createNode("game_monkey_B", &stay, stay.scene());
  follower.localPosition = kFollowerPlace;
  follower.localScale = kScaled;
  puppetVisitor(world, follower, kFollowerGraph, kPuppet, kOrder - 1);
  // Looked up once, now, so the dog's animation controller has to be on its node before this runs.
  follower.addComponent<monkey_controller>().hukkin = dog.getComponent<engine::AnimationController>();
}

}  // namespace monkeys_scene
