#pragma once
#include "game/audio/SoundEvent.h"

// How the game starts an event. A Once event is played with Sounds::PlayOneShot (plays may
// overlap); a Loop event is started with Sounds::Play and ended with Sounds::Stop, so its
// source must loop its clip.
enum class SoundEventUse { Once, Loop };

SoundEventUse soundEventUse(SoundEvent event);
