#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the visitors' animation states: the seal, the bear, the elephant, the new
// dogs' flowers, the girl, the buddha and the dog's bark.
class ashika_move_se final : public LoopWhileInState<SoundEvent::ashika_loop> {};
class ashika_up_move_se final : public LoopWhileInState<SoundEvent::ashika_loop_up> {};
class game_bear_03_se final : public OnceOnEnter<SoundEvent::bear> {};
class elephant_1_loop final : public LoopWhileInState<SoundEvent::elephant_slurp_loop> {};
class elephant_slurp final : public OnceOnEnter<SoundEvent::elephant_slurp> {};
class game_flower_1_se final : public OnceOnEnter<SoundEvent::flower> {};
class game_girl_02_se final : public LoopWhileInState<SoundEvent::girl_loop> {};
class game_dog_bark_se final : public OnceOnEnter<SoundEvent::hukkin_bark> {};

// The buddha's two sounds alternate with the session's number of buddha appearances:
// hotoke_0 when it is even, hotoke_1 when it is odd.
class game_hotoke_1_se final : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
};
