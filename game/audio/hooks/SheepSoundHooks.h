#pragma once
#include "game/audio/hooks/SoundHook.h"

// Sound hooks of the sheep's states.
class game_hitsuji_00_01_se final : public OnceOnEnter<SoundEvent::hitsuji_00_1> {};
class game_hitsuji_00_02_se final : public OnceOnEnter<SoundEvent::hitsuji_00_2> {};
class game_hitsuji_00_03_se final : public OnceOnEnter<SoundEvent::hitsuji_00_3> {};
class game_hitsuji_2_2_se final : public OnceOnEnter<SoundEvent::hitsuji_in> {};
class game_hitsuji_off_2_end_se final : public OnceOnEnter<SoundEvent::hitsuji_out> {};
// The walking loop ends with the sheep's stopping sound.
class game_hitsuji_loop_se final
    : public SoundHook<sound_hook::Start<SoundEvent::hitsuji_loop>,
                       sound_hook::Both<sound_hook::Stop<SoundEvent::hitsuji_loop>, sound_hook::Once<SoundEvent::hitsuji_stop>>> {};
