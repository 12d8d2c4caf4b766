/*
 * Checks sheep B's stay state before the button, so once B has settled this node goes inactive
 * without answering another press.
 */
#include "game/visitors/hitsuji_addA_controller.h"

#include "engine/core/Node.h"
#include "game/play/InputManager.h"

void hitsuji_addA_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void hitsuji_addA_controller::update() {
  if (!hitsuji_A_enabled) return;
  if (const auto* sheepB = hitsuji_B_anim.get(); sheepB && sheepB->isInState("game_hitsuji_stay")) {
    node().setActive(false);
    return;
  }
  engine::AnimationController* self = animator.get();
  if (!self) return;
  if (self->isInState("game_hitsuji_addA_00") && InputManager::GetInputDown()) {
    self->setTrigger("hitsuji_addA_on");
    // Clears an off trigger left pending by an earlier release, which could otherwise cut this
    // press short.
    self->resetTrigger("hitsuji_addA_off");
  }
  if (InputManager::GetInputUp()) self->setTrigger("hitsuji_addA_off");
}
