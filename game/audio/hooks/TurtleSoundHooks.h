#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the turtle's states. Its walking loop is started and stopped by different
// states, so no single state owns it.
class game_turtle_01_se final : public SoundHook<sound_hook::Start<SoundEvent::turtle_loop>> {};
class game_turtle_02_1_se final : public SoundHook<sound_hook::Stop<SoundEvent::turtle_loop>> {};
class game_turtle_02_1_stand_se final : public OnceOnEnter<SoundEvent::turtle_stand> {};
class game_turtle_02_2_se final : public OnceOnEnter<SoundEvent::turtle_open> {};
class game_turtle_03_se final : public OnceOnEnter<SoundEvent::turtle_close> {};
class game_turtle_03_end_se final : public SoundHook<sound_hook::Start<SoundEvent::turtle_loop>> {};

// The arriving turtle lands with a thump; when its landing state ends, the arrival node gives
// way to the turtle proper.
class game_turtle_add_01_se final : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                    int layer) override;
  void onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo& state,
                   int layer) override;
};
