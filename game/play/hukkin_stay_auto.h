#pragma once
#include "engine/anim/StateHook.h"

// When the dog leaves its automatic rest, sheep B starts its automatic sit-up.
class hukkin_stay_auto : public engine::StateHook {
 public:
  static constexpr const char* kSheepNode = "game_hitsuji_addB_01";
  void onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
