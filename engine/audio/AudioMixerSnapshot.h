#pragma once
#include <string>
#include <vector>

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// Stored group volumes of one mixer. A snapshot sets only the groups it names, so two
// snapshots that name different groups can be blended in independently.
class AudioMixerSnapshot {
 public:
  struct Setting {
    AudioMixerGroup* group;
    float volumeDb;
  };

  AudioMixerSnapshot(std::string name, AudioMixer& mixer) : name_(std::move(name)), mixer_(mixer) {}
  AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
  AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

  const std::string& name() const { return name_; }
  AudioMixer& mixer() const { return mixer_; }
  const std::vector<Setting>& settings() const { return settings_; }
  // Replaces the group's value when the snapshot already names it.
  void setVolumeDb(AudioMixerGroup& group, float db);
  void setVolume(AudioMixerGroup& group, float linear);
  // Shorthand for mixer().transitionTo(*this, seconds).
  void transitionTo(float seconds);

 private:
  std::string name_;
  AudioMixer& mixer_;
  std::vector<Setting> settings_;
};

}  // namespace engine
