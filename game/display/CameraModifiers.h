#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/display/CameraState.h"

// Nodes that bend the camera's framing while they are shown.

// A zoom ceiling.
class CameraMaxZoom : public engine::Component {
  CP_COMPONENT(CameraMaxZoom)
 public:
  float maxZoom = 1;
  void update() override;
  void onDisable() override;
};

// An offset of the camera's position, on small screens only.
class CameraOffsetWhileActive : public engine::Component {
  CP_COMPONENT(CameraOffsetWhileActive)
 public:
  engine::Vec2 offset{};
  void update() override;
  void onDisable() override;
};

// A framing forced while shown; starting and ending it make the camera jump.
class OverrideCameraSettingsWhileActive : public engine::Component {
  CP_COMPONENT(OverrideCameraSettingsWhileActive)
 public:
  CameraState state{{0, 0}, 1};
  void onEnable() override;
  void onDisable() override;
};
