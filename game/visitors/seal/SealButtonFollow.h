#pragma once
// Both seals that travel under the button move the same way: a press sets off their
// setting-off move, holding runs it forward and moves the seal once it is past a quarter, a
// release runs it back and halts the move; releasing at the far end steps back into the move.
// The start and stop flags keep each press and release from starting or halting twice.
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "game/play/InputManager.h"

namespace seal_button {

// The seal's three states: waiting, setting off (scrubbed by the button), and travelling.
struct States {
  std::string_view waiting;
  std::string_view settingOff;
  std::string_view travelling;
};

constexpr float kForward = 0.2f;
constexpr float kBackward = -0.2f;
// The press jumps the seal a quarter into its setting-off move; it moves once past that.
constexpr float kMoveFrom = 0.25f;

// `seal` is the controller with start_moving()/stop_moving() and their two flags;
// `whileMoving` runs each frame the seal is setting off or travelling.
template <class Seal, class WhileMoving>
void follow(engine::AnimationController& animator, const States& states, Seal& seal, WhileMoving&& whileMoving) {
  const bool held = InputManager::GetInputPressed();
  if (animator.isInState(states.waiting)) {
    animator.setFloat("speed", kForward);
    if (held) {
      seal.start_moving_bool = true;
      seal.stop_moving_bool = true;
      animator.play(states.settingOff, 0, kMoveFrom);
    }
  } else if (animator.isInState(states.settingOff)) {
    whileMoving();
    if (held) {
      animator.setFloat("speed", kForward);
      if (animator.normalizedTime() > kMoveFrom) {
        if (seal.start_moving_bool) {
          seal.start_moving();
          seal.start_moving_bool = false;
        }
        seal.stop_moving_bool = true;
      }
    } else {
      animator.setFloat("speed", kBackward);
      if (seal.stop_moving_bool) {
        seal.stop_moving();
        seal.stop_moving_bool = false;
      }
      seal.start_moving_bool = true;
    }
  } else if (animator.isInState(states.travelling)) {
    whileMoving();
    if (!held) {
      if (seal.stop_moving_bool) {
        seal.stop_moving();
        seal.stop_moving_bool = false;
      }
      animator.play(states.settingOff, 0, 0.99f);
    }
  }
}

}  // namespace seal_button
