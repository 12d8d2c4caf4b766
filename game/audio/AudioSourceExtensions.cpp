/*
 * Passes the source's current clip to its own one-shot playback, so a clip swapped in just before
 * is the one heard.
 */
#include "game/audio/AudioSourceExtensions.h"

#include "engine/audio/AudioSource.h"

void AudioSourceExtensions::PlayOneShot(engine::AudioSource& s, float volume) { s.playOneShot(s.clip, volume); }
