#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/anim/StateHook.h"

// A monkey state that clears the monkey's in and out requests on entry, so a press made
// before the state was reached does not carry over.
class monkey_controller_trigger : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override {
    controller.resetTrigger("monkey_in");
    controller.resetTrigger("monkey_out");
  }
};
