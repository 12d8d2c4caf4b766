#pragma once
#include "engine/anim/StateHook.h"

// The other slap state of the otter; it scores like otter_04_count.
class otter_06_count : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
