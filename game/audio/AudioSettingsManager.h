#pragma once
#include "engine/core/Component.h"
#include "game/records/AdvancedDebug.h"

// Picks the audio engine's processing block for the platform once, when created: a large one
// where the platform's audio path is slow to feed (the Windows and web players), a small one
// elsewhere for the shortest delay between a press and its sound.
class AudioSettingsManager : public engine::Component {
  CP_COMPONENT(AudioSettingsManager)
 public:
  static constexpr int BestLatency = 256;
  static constexpr int BestPerformance = 1024;
  const AdvancedDebug Debug{"Audio Settings", AdvancedDebug::Mode::RuntimeOnly};

  void awake() override;
};
