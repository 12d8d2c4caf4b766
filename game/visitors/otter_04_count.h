#pragma once
#include "engine/anim/StateHook.h"

// A slap state of the otter: each entry is one point of the score, kept on the otter.
class otter_04_count : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
