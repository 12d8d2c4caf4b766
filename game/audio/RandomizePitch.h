#pragma once
#include "engine/core/Component.h"

// One-shots of its node's source play at a pitch drawn from [minPitch, maxPitch], unless the
// caller gives one.
class RandomizePitch : public engine::Component {
  CP_COMPONENT(RandomizePitch)
 public:
  float minPitch = 1;
  float maxPitch = 1;

  RandomizePitch() = default;
  RandomizePitch(float min, float max) : minPitch(min), maxPitch(max) {}
};
