#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/display/CameraState.h"

// The wanted framing of the game's camera, handed to SmoothCamera each frame: the blended
// framing, or an override while a node forces one, under a zoom ceiling and with an offset that
// shown nodes impose.
class CameraSettings final : public engine::Component {
  CP_COMPONENT(CameraSettings)
 public:
  static constexpr int kFrameOrder = 100;
  static constexpr float maxZoomDefault = 1000;
  inline static CameraSettings* Instance = nullptr;

  bool overrideEnabled = false;
  CameraState normalState;
  CameraState overrideState;
  float maxZoom = maxZoomDefault;
  engine::Vec2 offset{};

  CameraSettings() { Instance = this; }
  void update() override;
  void onDestroy() override;
};
