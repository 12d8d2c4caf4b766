/*
 * Each method fires a single one-shot and keeps no state, so the clips may call them in either
 * order.
 */
#include "game/visitors/bird_poop1_sound.h"

#include "game/audio/Sounds.h"

void bird_poop1_sound::bird_poop_drop_play() { Sounds::PlayOneShot(SoundEvent::bird_poop_drop, 1); }
void bird_poop1_sound::bird_poop_hit_play() { Sounds::PlayOneShot(SoundEvent::bird_poop_hit, 1); }
