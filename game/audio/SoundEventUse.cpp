#include "game/audio/SoundEventUse.h"

#include <algorithm>
#include <iterator>

namespace {
// ha_loop is also played once by one state hook: a one-shot ignores the source's loop flag,
// so a looping source serves both uses.
constexpr SoundEvent kLoops[] = {
    SoundEvent::ashika_loop,        SoundEvent::ashika_loop_up,     SoundEvent::dog_vision_breath_air_loop,
    SoundEvent::dwarf_koshi_loop,   SoundEvent::dwarf_laugh_loop_1, SoundEvent::dwarf_laugh_loop_2,
    SoundEvent::elephant_slurp_loop, SoundEvent::girl_loop,         SoundEvent::girl_rustle_loop,
    SoundEvent::ha_loop,            SoundEvent::hitsuji_loop,       SoundEvent::hukkin_hunhun_loop,
    SoundEvent::mouse_flap_loop_1,  SoundEvent::mouse_flap_loop_2,  SoundEvent::otter_pull_loop,
    SoundEvent::otter_pull_loop_tension, SoundEvent::turtle_loop,   SoundEvent::melt,
    SoundEvent::unlock_noise,
};
}  // namespace

SoundEventUse soundEventUse(SoundEvent event) {
  return std::find(std::begin(kLoops), std::end(kLoops), event) != std::end(kLoops) ? SoundEventUse::Loop
                                                                                    : SoundEventUse::Once;
}
