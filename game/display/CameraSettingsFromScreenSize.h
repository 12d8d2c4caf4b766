#pragma once
#include "engine/core/Component.h"
#include "game/display/CameraState.h"

// Phones get a closer view: the blend's start and end framings by the screen's size.
class CameraSettingsFromScreenSize : public engine::Component {
  CP_COMPONENT(CameraSettingsFromScreenSize)
 public:
  CameraState smallScreenStartState{{0, 0}, 1.5f};
  CameraState smallScreenEndState{{0, 0}, 1.2f};
  CameraState normalScreenStartState{{0, 0}, 1};
  CameraState normalScreenEndState{{0, 0}, 1};

  void update() override;
};
