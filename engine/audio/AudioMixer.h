#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace engine {

// A tree of groups under a master group ("Master"), and the snapshots that set them. Group
// and snapshot names come from the game's data; the mixer gives none of them a meaning.
// Transitions run on unscaled time (the audio system advances them as it mixes).
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }
  AudioMixerGroup& master() const { return *groups_.front(); }
  // Routes this mixer's master into a group of another mixer.
  void setOutputGroup(AudioMixerGroup* group) { master().setParent(group); }

  // Without a parent the group goes under the master.
  AudioMixerGroup& createGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* findGroup(std::string_view name) const;
  AudioMixerSnapshot& createSnapshot(std::string name);
  AudioMixerSnapshot* findSnapshot(std::string_view name) const;

  // Blends every group the snapshot names from its current volume to the snapshot's value.
  void transitionTo(const AudioMixerSnapshot& snapshot, float seconds);
  // The snapshot last asked for; null before any.
  const AudioMixerSnapshot* targetSnapshot() const { return target_; }
  void advance(double seconds);

 private:
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  const AudioMixerSnapshot* target_ = nullptr;
};

}  // namespace engine
