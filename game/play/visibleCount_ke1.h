#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// The ke1 look's sit-up counter (see visibleCount).
class visibleCount_ke1 : public engine::StateHook {
 public:
  std::int32_t visible_count_k1 = 0;

  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++visible_count_k1;
  }
};
