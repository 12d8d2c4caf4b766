#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class SoundSettings;

// A click moves the player's sound volume by `step` (negative: quieter) and unmutes.
class UISoundVolumeButton : public engine::Component {
  CP_COMPONENT(UISoundVolumeButton)
 public:
  static constexpr int kFrameOrder = 100;
  float step = 0.1f;

  void update() override;

 private:
  engine::Ref<SoundSettings> settings_;
};
