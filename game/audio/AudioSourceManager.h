#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "game/audio/SoundEvent.h"

// The root of a copy of the sound template: maps each event to the audio source beneath it
// that plays it. The sources belong to the copy's nodes; the map only refers to them.
class AudioSourceManager : public engine::Component {
  CP_COMPONENT(AudioSourceManager)
 public:
  // Indexed by the event's number (0 to 100); numbers that are no event stay empty.
  static constexpr int kSlots = 101;
  std::array<engine::Ref<engine::AudioSource>, kSlots> sounds{};

  // The source registered for `event`, null when there is none (or it was destroyed).
  engine::AudioSource* find(SoundEvent event) const;
  void StopAll();

  // Builds the map from the sources active at this moment, then names every event left
  // without one in the log.
  void awake() override;

 private:
  void registerSource(engine::AudioSource& source);
};
