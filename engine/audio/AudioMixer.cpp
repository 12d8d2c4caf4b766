/*
 * Owns the groups and snapshots of one mixer and spreads transitions over them. transitionTo()
 * only starts a change in each group; advance() must then be called repeatedly to carry it out.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // Must be the first group, since master() returns the front of the list.
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::createGroup(std::string name, AudioMixerGroup* parent) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : &master()));
  // The reference survives later additions because the vector holds pointers, not the groups
  // themselves.
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
  // With duplicate names, the group created first is found.
  for (const auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

AudioMixerSnapshot& AudioMixer::createSnapshot(std::string name) {
  snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(std::move(name), *this));
  return *snapshots_.back();
}

AudioMixerSnapshot* AudioMixer::findSnapshot(std::string_view name) const {
  for (const auto& s : snapshots_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void AudioMixer::transitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  // Only the address is kept, so the snapshot must outlive its use as target.
  target_ = &snapshot;
  for (const AudioMixerSnapshot::Setting& s : snapshot.settings()) s.group->transitionTo(s.volumeDb, seconds);
}

void AudioMixer::advance(double seconds) {
  for (const auto& g : groups_) g->advance(seconds);
}

}  // namespace engine
