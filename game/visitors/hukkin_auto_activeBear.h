#pragma once
#include "engine/anim/StateHook.h"

// Starts the bear once the automatic sit-ups reach its state.
class hukkin_auto_activeBear : public engine::StateHook {
 public:
  static constexpr const char* kBearNode = "game_bear_01";
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override;
};
