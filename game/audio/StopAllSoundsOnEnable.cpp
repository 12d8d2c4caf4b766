/*
 * Forwards each enable to Sounds::StopAll, which does nothing while there is no template copy.
 */
#include "game/audio/StopAllSoundsOnEnable.h"

#include "game/audio/Sounds.h"

void StopAllSoundsOnEnable::onEnable() { Sounds::StopAll(); }
