/*
 * Keeps a group's volume both in decibels and as a linear factor, and moves it over time. Setting
 * a volume directly cancels a running transition.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerGroup::apply(float db) {
  db_ = db < kSilenceDb ? kSilenceDb : db;
  linear_ = dbToLinear(db_);
}

void AudioMixerGroup::setVolumeDb(float db) {
  transitioning_ = false;
  apply(db);
}

void AudioMixerGroup::setVolume(float linear) {
  transitioning_ = false;
  db_ = linearToDb(linear);
  // Keeps the given factor as it is instead of converting it back from decibels; negative input
  // becomes 0.
  linear_ = linear <= 0 ? 0.0f : linear;
}

float AudioMixerGroup::effectiveVolume() const {
  float v = linear_;
  // Multiplies up to the root: 0.5 under 0.5 gives 0.25. The parent chain must not form a loop.
  for (const AudioMixerGroup* g = parent_; g; g = g->parent_) v *= g->linear_;
  return v;
}

void AudioMixerGroup::transitionTo(float db, float seconds) {
  // Clamped before the comparison, because the stored target is clamped too. Asking again for the
  // current target does not restart the transition.
  if (db < kSilenceDb) db = kSilenceDb;
  if (transitioning_ ? toDb_ == db : db_ == db) return;
  if (seconds <= 0) {
    setVolumeDb(db);
    return;
  }
  fromDb_ = db_;
  toDb_ = db;
  duration_ = seconds;
  elapsed_ = 0;
  transitioning_ = true;
}

void AudioMixerGroup::advance(double seconds) {
  if (!transitioning_) return;
  elapsed_ += seconds;
  // Block lengths do not add up to a duration exactly; a microsecond short counts as done.
  if (elapsed_ >= duration_ - 1e-6) {
    setVolumeDb(toDb_);
    return;
  }
  // Linear in decibels: from -10 to 0 over 2 seconds, 0.5 seconds in gives -7.5.
  apply(fromDb_ + (toDb_ - fromDb_) * static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
