/*
 * Forwards the three template actions to Sounds, so the header can do without the registry.
 */
#include "game/audio/hooks/SoundHook.h"

#include "game/audio/Sounds.h"

namespace sound_hook {

void playOnce(SoundEvent event) { Sounds::PlayOneShot(event, 1); }
void start(SoundEvent event) { Sounds::Play(event); }
void stop(SoundEvent event) { Sounds::Stop(event); }

}  // namespace sound_hook
