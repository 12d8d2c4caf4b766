#pragma once
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "game/audio/AudioSourceManager.h"
#include "engine/core/Prefab.h"
#include "game/audio/SoundEvent.h"

// The sound registry: every sound of the game is played through these static operations by
// its event. The sources live in a copy of the sound template under this node; ResetAll
// replaces the copy, so each game start begins silent with the template's settings.
class Sounds : public engine::Component {
  CP_COMPONENT(Sounds)
 public:
  // The latest Sounds created; every static operation goes through it.
  static Sounds* instance;

  engine::Prefab audioSourceManagerTemplate;
  engine::Ref<AudioSourceManager> audioSourceManager;

  Sounds();
  ~Sounds() override;

  // Throws std::runtime_error "Sound {name} not found" when the event has no source.
  static engine::AudioSource& Get(SoundEvent soundId);
  // Plays the event's clip once over whatever its source plays. A given pitch replaces any
  // random pitch and stays on the source for its later plays.
  static void PlayOneShot(SoundEvent soundId, float volumeScale = 1, std::optional<float> pitch = std::nullopt);
  // Starts the source's own clip; a paused source continues.
  static void Play(SoundEvent soundId);
  // Stops the source, its one-shots included.
  static void Stop(SoundEvent soundId);
  static void Pause(SoundEvent soundId);
  static void StopAll();

  // Destroys the current copy of the template (at the end of the frame) and builds a fresh
  // one under this node.
  void ResetAll();

  void onDestroy() override;

 private:
  static AudioSourceManager* currentManager();
};
