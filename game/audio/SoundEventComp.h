#pragma once
#include "engine/core/Component.h"
#include "game/audio/SoundEvent.h"

// Tells the registry which event the audio source on this node plays.
class SoundEventComp : public engine::Component {
  CP_COMPONENT(SoundEventComp)
 public:
  SoundEvent eventId = SoundEvent::ashika_loop;

  SoundEventComp() = default;
  explicit SoundEventComp(SoundEvent event) : eventId(event) {}

  // Callers find a source's node by the event's name ("mouse_voice"), whatever the template
  // called it.
  void onEnable() override;
};
