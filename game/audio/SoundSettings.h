#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class AudioMixerGroup;
}

// The player's sound volume and mute. They are kept under a stored key of their own, so the
// game's four records keep their format, and written when changed (a player's deliberate act,
// seldom). The mix follows at once: `master` is set to volume, or silence while muted. The M
// key mutes and unmutes anywhere.
class SoundSettings : public engine::Component {
  CP_COMPONENT(SoundSettings)
 public:
  static constexpr std::string_view kKey = "SoundSettings";
  static constexpr float kStep = 0.1f;
  engine::AudioMixerGroup* master = nullptr;

  float volume() const { return volume_; }
  bool muted() const { return muted_; }
  // Clamped to 0..1 and rounded to the step, so repeated steps land on round values.
  void setVolume(float volume);
  void setMuted(bool muted);

  // The world's settings, looked up once into `cache` (a weak reference, so a reloaded start-up
  // scene is found again): the menu's widgets ask every frame and must not walk the scene.
  static SoundSettings* find(engine::World& world, engine::Ref<SoundSettings>& cache);

  void awake() override;
  void update() override;

 private:
  void apply() const;
  void save() const;

  float volume_ = 1;
  bool muted_ = false;
};
