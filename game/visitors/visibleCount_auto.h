#pragma once
#include <cstdint>

#include "engine/anim/StateHook.h"

// Counts the automatic-mode sit-ups, and with each one tells the automatic monkey that the
// dog rises and brings the dog's water break one sit-up closer.
class visibleCount_auto : public engine::StateHook {
 public:
  static constexpr const char* kMonkeyNode = "game_monkey_new_A_1";
  static constexpr const char* kDogNode = "game_igaguri";

  std::int32_t visible_count_auto = 0;

  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
