#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the dog's sit-up states: effort voices, panting, the floor.
class hukkin_ha_se final : public OnceOnEnter<SoundEvent::ha_loop> {};
class hukkin_ha_se_loop final : public LoopWhileInState<SoundEvent::ha_loop> {};
class hukkin_honban_2_2_se final : public OnceOnEnter<SoundEvent::hukkin_in> {};
class hukkin_honban_omomi_se final : public OnceOnEnter<SoundEvent::hukkin_voice_struggle> {};
class hukkin_hunhun final : public LoopWhileInState<SoundEvent::hukkin_hunhun_loop> {};
class hukkin_off_2_se final : public OnceOnEnter<SoundEvent::hukkin_out> {};
class hukkin_off_honban_2_end_se final : public OnceOnEnter<SoundEvent::hukkin_yuka> {};
class hukkin_off_0_se final : public OnceOnExit<SoundEvent::hukkin_yuka> {};

namespace sound_hook {
// The extra dogs' sit-up voice: normal pitch while the player holds the button, higher
// (1.5) when the state is entered with it released.
void playAtButtonPitch(engine::AnimationController& controller, SoundEvent event);
}  // namespace sound_hook

template <SoundEvent E>
class PitchFollowsButtonHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) override {
    sound_hook::playAtButtonPitch(controller, E);
  }
};
class hukkin_honban_add_2_se final : public PitchFollowsButtonHook<SoundEvent::dog_add_0> {};
class hukkin_honban_add_3_se final : public PitchFollowsButtonHook<SoundEvent::dog_add_1> {};
