/*
 * Turns the dog's state into the bear's "bear_on" trigger: set during the start states, cleared
 * during the end states so that an unused request does not bring the bear back.
 */
#include "game/visitors/bear_controller.h"

#include "engine/core/Node.h"
#include "game/visitors/VisitorDogStates.h"

void bear_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void bear_controller::update() {
  engine::AnimationController* bear = animator.get();
  if (!bear) return;
  if (const engine::AnimationController* dogAnim = hukkin_ani.get()) {
    const std::string_view dogState = dogAnim->currentStateName();
    if (dog::isIn(dog::kBearStart, dogState)) bear->setTrigger("bear_on");
    if (dog::isIn(dog::kBearEnd, dogState)) bear->resetTrigger("bear_on");
  }
  // A request that arrives before the bear reaches its automatic state is kept until it does, then
  // used up.
  if (hukkin_bool && bear->isInState("game_bear_01_auto")) {
    bear->setTrigger("bear_on");
    hukkin_bool = false;
  }
}
