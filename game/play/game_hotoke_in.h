#pragma once
#include "engine/anim/StateHook.h"

// On the buddha's arrival state: passes the cue to the second buddha node, "game_hotoke_in2",
// which enters with it.
class game_hotoke_in : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
};
