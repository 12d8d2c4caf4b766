#pragma once
#include "engine/core/Component.h"

// Lets animation clips play any event: a clip event calls Play with the event's number.
class SoundAnimationEvent : public engine::Component {
  CP_COMPONENT(SoundAnimationEvent)
 public:
  void Play(int s);

  CP_METHODS(SoundAnimationEvent, CP_METHOD(SoundAnimationEvent, Play))
};
