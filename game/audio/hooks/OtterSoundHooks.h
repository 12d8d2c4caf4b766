#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the otter's states.
class game_otter_01_se final : public OnceOnEnter<SoundEvent::otter_in_0> {};
class game_otter_01_1_se final : public OnceOnEnter<SoundEvent::otter_in_ashioto_1> {};
class game_otter_06_se final : public OnceOnEnter<SoundEvent::otter_pull_in_5> {};
class game_otter_12_se final
    : public SoundHook<sound_hook::Both<sound_hook::Stop<SoundEvent::otter_pull_loop_tension>,
                                        sound_hook::Once<SoundEvent::otter_pull_02_out_4>>> {};

// The otter's "puri" is silent while the close-up has its source's node deactivated.
class OtterPuriHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
};
class game_otter_04_se final : public OtterPuriHook {};
class game_otter_05_se final : public OtterPuriHook {};
