#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioMixerSnapshot;
}

// Moves the mix between its stored snapshots every frame, after the shared screen flags: the
// paused or the playing mix, and the film or the world mix. The two pairs set different groups
// (the world's sounds and films for pause; the whole stage for films), so both blends run side
// by side.
class AudioVolumeManager : public engine::Component {
  CP_COMPONENT(AudioVolumeManager)
 public:
  float pauseTransitionTime = 0.2f;
  static constexpr float kVideoTransitionTime = 1.5f;
  static constexpr float kWorldTransitionTime = 0.3f;
  engine::AudioMixerSnapshot* pausedSnapshot = nullptr;
  engine::AudioMixerSnapshot* playingSnapshot = nullptr;
  engine::AudioMixerSnapshot* videoSnapshot = nullptr;
  engine::AudioMixerSnapshot* worldSnapshot = nullptr;

  void update() override;
};
