/*
 * Counts the visits to its state: one entry and exit adds 2 to girl_stay_count_ke1 but 1 to
 * girl_stay_count_visible_ke1, the one hukkin::copyCounters() takes into the score.
 */
#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// The ke1 look's joint sit-up counter (see girl_stay_counter).
class girl_stay_counter_ke1 : public engine::StateHook {
 public:
  std::int32_t girl_stay_count_ke1 = 0;
  std::int32_t girl_stay_count_visible_ke1 = 0;

  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count_ke1;
    ++girl_stay_count_visible_ke1;
  }
  void onStateExit(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    ++girl_stay_count_ke1;
  }
};
