/*
 * Renames its node to the event's label on each enable; an event without a name gives its number
 * as digits.
 */
#include "game/audio/SoundEventComp.h"

#include "engine/core/Node.h"

void SoundEventComp::onEnable() { node().setName(soundEventLabel(eventId)); }
