/*
 * Ties a looping sound to the component's enabled time, pairing the start with a stop.
 */
#include "game/visitors/dogvision/dogVision_soundloop.h"

#include "game/audio/Sounds.h"

void dogVision_soundloop::onEnable() { Sounds::Play(SoundEvent::dog_vision_breath_air_loop); }
void dogVision_soundloop::onDisable() { Sounds::Stop(SoundEvent::dog_vision_breath_air_loop); }
