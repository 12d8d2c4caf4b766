#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Gives each one-shot of its node's source another take: a shuffled cycle in which every
// clip plays once before any plays again.
class AudioClipVariations : public engine::Component {
  CP_COMPONENT(AudioClipVariations)
 public:
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  // The clips not yet played in this cycle.
  std::vector<std::shared_ptr<const engine::AudioClip>> pool;

  // Puts the next clip of the cycle on the node's audio source. With no clips at all the
  // source keeps the clip it has.
  void NextClip();
};
