/*
 * Plays the spit-out sound once per call, at volume scale 1.
 */
#include "game/audio/hooks/elephant_se_AniEve.h"

#include "game/audio/Sounds.h"

void elephant_se_AniEve::Play_spit_out() { Sounds::PlayOneShot(SoundEvent::elephant_spit_out, 1); }
