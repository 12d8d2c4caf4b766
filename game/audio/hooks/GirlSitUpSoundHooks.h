#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the girl's sit-ups. Two of them also tell the new monkey, when it is there,
// that a sit-up happened.
class game_girl_hukkin_01_se final : public OnceOnExit<SoundEvent::hukkin_yuka> {};
class game_girl_hukkin_01_yuka final : public OnceOnEnter<SoundEvent::hukkin_yuka> {};

class game_girl_hukkin_03_se final : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
};

class game_girl_hukkin_01_0_se final : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
};
