/*
 * Adds up time until the arrival hands over, and meanwhile turns presses into animation triggers
 * according to the monkey's current state.
 */
#include "game/visitors/monkeys/monkey_add_controller.h"

#include "engine/core/World.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void monkey_add_controller::start() {
  animator = node().getComponent<engine::AnimationController>();
  hukkin = world().find("game_igaguri");
}

void monkey_add_controller::update() {
  count += world().time().deltaTime;
  // The count is not reset, so hiding self is what keeps the hand-over from repeating.
  if (count > kSeconds) {
    setActive(self, false);
    setEnabledOn<hukkin_02>(hukkin, true);
    setActive(monkey, true);
    setEnabledOn<MeltCount>(meltCount, true);
  }
  engine::AnimationController* monkeyAnim = animator.get();
  if (!monkeyAnim) return;
  const bool pressed = InputManager::GetInputDown();
  if (monkeyAnim->isInState("game_monkey_add_01") && pressed) monkeyAnim->setTrigger("monkey_add_on");
  if (monkeyAnim->isInState("game_monkey_add_03") && pressed) monkeyAnim->setTrigger("monkey_add_off");
  // Drops triggers left over from earlier presses, so that they cannot start a transition later
  // on.
  if (monkeyAnim->isInState("game_monkey_add_04")) {
    monkeyAnim->resetTrigger("monkey_add_on");
    monkeyAnim->resetTrigger("monkey_add_off");
  }
}
