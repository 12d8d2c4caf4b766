#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "game/audio/SoundEvent.h"

namespace engine {
class Node;
}

// A crackle that is exactly as loud as the strongest jitter among `noiseObjects` (their
// UINoise fades), and higher as it grows.
class UINoiseSound : public engine::Component {
  CP_COMPONENT(UINoiseSound)
 public:
  std::vector<engine::Ref<engine::Node>> noiseObjects;
  SoundEvent evt = SoundEvent::unlock_noise;

  void onEnable() override;
  void update() override;
  void onDisable() override;
};
