#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// Sits on the dog's joint sit-up state with the girl (base look). Only entries score; the
// other counter also counts exits and is read by nobody but tests and tools.
class girl_stay_counter : public engine::StateHook {
 public:
  std::int32_t girl_stay_count = 0;
  std::int32_t girl_stay_count_visible = 0;

  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count;
    ++girl_stay_count_visible;
  }
  void onStateExit(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count;
  }
};
