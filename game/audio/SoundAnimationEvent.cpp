/*
 * Casts the clip event's number to an event without checking it; a number that has no source makes
 * Sounds::PlayOneShot throw.
 */
#include "game/audio/SoundAnimationEvent.h"

#include "game/audio/Sounds.h"

void SoundAnimationEvent::Play(int s) { Sounds::PlayOneShot(static_cast<SoundEvent>(s), 1); }
