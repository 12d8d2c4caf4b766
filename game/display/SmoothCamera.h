#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/display/SpringSettings.h"
#include "game/display/SpringState1D.h"
#include "game/display/SpringState2D.h"

// Pulls the camera's zoom and position towards their targets with a spring stepped at the fixed
// physics step and drawn between steps, so the motion is the same at any frame rate. A reset
// (enabling, an override starting or ending) jumps straight to the targets.
class SmoothCamera final : public engine::Component {
  CP_COMPONENT(SmoothCamera)
 public:
  static constexpr int kFrameOrder = 200;
  inline static SmoothCamera* Instance = nullptr;

  float baseOrthographicSize = 5.4f;
  float targetZoom = 1;
  SpringSettings springSettings{100, 1};
  SpringState1D zoomState;
  SpringState2D positionState;
  bool reset = true;
  engine::Vec2 targetPosition{};

  SmoothCamera() { Instance = this; }
  void onEnable() override { reset = true; }
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;
};
