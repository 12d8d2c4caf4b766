#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// Sits on the one state of the dog that is entered once per base-look sit-up; the schedule
// sums its counter into the score.
class visibleCount : public engine::StateHook {
 public:
  std::int32_t visible_count = 0;

  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++visible_count;
  }
};
