#pragma once
#include "engine/anim/StateHook.h"

// Counts an automatic sit-up toward the achievement for watching fifty of them.
class autoSitups_counter : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
