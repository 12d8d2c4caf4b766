#pragma once
#include <string>

namespace engine {

// A mixer group: a named volume that the sources routed to it, and the groups beneath it,
// are scaled by. Volumes change either at once or by a timed transition in decibels.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& name() const { return name_; }
  AudioMixerGroup* parent() const { return parent_; }
  // Routes this group into another one (of any mixer); null makes it a root.
  void setParent(AudioMixerGroup* parent) { parent_ = parent; }

  // Setting a volume directly cancels a running transition.
  float volumeDb() const { return db_; }
  void setVolumeDb(float db);
  float volume() const { return linear_; }
  void setVolume(float linear);
  // This group's volume times that of every group above it.
  float effectiveVolume() const;

  // Blends from the current volume to `db` over `seconds` (at once when not positive). A
  // request for the value already reached, or already being approached, changes nothing, so
  // a caller may repeat it every frame without slowing the blend down.
  void transitionTo(float db, float seconds);
  bool isTransitioning() const { return transitioning_; }
  void advance(double seconds);

 private:
  void apply(float db);

  std::string name_;
  AudioMixerGroup* parent_;
  float db_ = 0;
  float linear_ = 1;
  float fromDb_ = 0;
  float toDb_ = 0;
  double duration_ = 0;
  double elapsed_ = 0;
  bool transitioning_ = false;
};

}  // namespace engine
