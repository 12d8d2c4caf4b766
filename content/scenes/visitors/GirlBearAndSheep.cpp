#include "content/scenes/visitors/GirlBearAndSheep.h"

#include "content/scenes/visitors/CameraCarrier.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/display/CameraModifiers.h"
#include "game/visitors/bear_controller.h"
#include "game/visitors/girl_controller.h"
#include "game/visitors/hitsuji_addA_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"

namespace {
engine::AnimationController* controllerOf(engine::Node& node) { return node.getComponent<engine::AnimationController>(); }

// The sheep arrive at the left edge, sheep A waiting there and sheep B walking in from beyond
// it, mostly past a phone's closer view. While sheep A waits (until sheep B has arrived) a
// phone's camera looks to the left, as far as the room goes on a wide phone; the bear at the
// right edge is what it gives up meanwhile.
constexpr engine::Vec2 kArrivalPhoneOffset{-1.5f, 0};
}  // namespace

void linkGirl(engine::Node& girl, engine::Node& dog, engine::Node& buddha, engine::Node& sheepB, engine::Node& monkey) {
  auto* rules = girl.getComponent<girl_controller>();
  rules->stayCount = controllerOf(dog);
  rules->hotoke = controllerOf(buddha);
  rules->hitsuji_B = &sheepB;
  rules->monkey = &monkey;
}

void linkBear(engine::Node& bear, engine::Node& dog) { bear.getComponent<bear_controller>()->hukkin_ani = controllerOf(dog); }

void linkSheep(engine::Node& sheepA, engine::Node& sheepB) {
  sheepA.getComponent<hitsuji_addA_controller>()->hitsuji_B_anim = controllerOf(sheepB);
  auto* b = sheepB.getComponent<hitsuji_addB_controller>();
  b->addA = controllerOf(sheepA);
  b->hitsuji_addB = &sheepB;
  b->hitsuji_addA = &sheepA;
  cameraCarrier(sheepA, "SheepArrivalCameraOffset").addComponent<CameraOffsetWhileActive>().offset = kArrivalPhoneOffset;
}
