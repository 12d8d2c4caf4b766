#pragma once
#include "engine/core/Component.h"
#include "game/records/AdvancedDebug.h"

// Picks the texture quality once at start from the device's memory: below 1500 MB every
// picture drawn from a texture (the films) is made at half resolution; the web player always
// uses full resolution.
class SetMasterTextureLimit : public engine::Component {
  CP_COMPONENT(SetMasterTextureLimit)
 public:
  static constexpr int minRamForFullRes = 1500;
  static const AdvancedDebug Debug;

  void awake() override;
};
