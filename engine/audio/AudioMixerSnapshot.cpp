/*
 * Keeps at most one decibel value per group, converting linear volumes on the way in, and leaves
 * the blending itself to the mixer that owns the transition call.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerSnapshot::setVolumeDb(AudioMixerGroup& group, float db) {
  for (Setting& s : settings_)
    if (s.group == &group) {
      s.volumeDb = db;
      return;
    }
  settings_.push_back({&group, db});
}

void AudioMixerSnapshot::setVolume(AudioMixerGroup& group, float linear) { setVolumeDb(group, linearToDb(linear)); }

void AudioMixerSnapshot::transitionTo(float seconds) { mixer_.transitionTo(*this, seconds); }

}  // namespace engine
