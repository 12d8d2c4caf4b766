/*
 * Counts the visits to its state: after three full visits girl_stay_count_ke2 has grown by 6 and
 * girl_stay_count_visible_ke2 by 3, and hukkin::copyCounters() takes the latter into the score.
 */
#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// The ke2 look's joint sit-up counter (see girl_stay_counter).
class girl_stay_counter_ke2 : public engine::StateHook {
 public:
  std::int32_t girl_stay_count_ke2 = 0;
  std::int32_t girl_stay_count_visible_ke2 = 0;

  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count_ke2;
    ++girl_stay_count_visible_ke2;
  }
  void onStateExit(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count_ke2;
  }
};
