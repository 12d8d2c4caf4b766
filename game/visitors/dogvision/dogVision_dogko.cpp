/*
 * Turns an animation event into a single one-shot, without any state.
 */
#include "game/visitors/dogvision/dogVision_dogko.h"

#include "game/audio/Sounds.h"

void dogVision_dogko::dogkoSound1() { Sounds::PlayOneShot(SoundEvent::newdogs_dogvision, 1); }
