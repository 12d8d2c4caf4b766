#pragma once
#include "engine/core/Component.h"
#include "game/display/CameraState.h"

// The blended framing: startState to endState by `lerp`, into the node's CameraSettings.
class CameraSettingsLerp final : public engine::Component {
  CP_COMPONENT(CameraSettingsLerp)
 public:
  static constexpr int kFrameOrder = 99;
  float lerp = 0;
  CameraState startState;
  CameraState endState;

  void update() override;
};
