#pragma once
#include "engine/core/Component.h"

// One-shots of its node's source have their volume scale multiplied by a factor drawn from
// [minVolume, maxVolume].
class RandomizeVolume : public engine::Component {
  CP_COMPONENT(RandomizeVolume)
 public:
  float minVolume = 1;
  float maxVolume = 1;

  RandomizeVolume() = default;
  RandomizeVolume(float min, float max) : minVolume(min), maxVolume(max) {}
};
