#pragma once
#include "engine/anim/StateHook.h"

// Puts the turtle into its automatic rest when the dog leaves this automatic-mode state.
class auto_debug_turtle_on : public engine::StateHook {
 public:
  static constexpr const char* kTurtleNode = "game_turtle_01";
  void onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
