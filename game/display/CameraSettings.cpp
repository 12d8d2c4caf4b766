/*
 * Turns the chosen framing into the targets that SmoothCamera's springs follow.
 */
#include "game/display/CameraSettings.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/display/SmoothCamera.h"

void CameraSettings::update() {
  const CameraState& state = overrideEnabled ? overrideState : normalState;
  auto* camera = node().getComponent<SmoothCamera>();
  if (!camera) return;
  // The ceiling binds an override as well: zoom 3 under a ceiling of 2 gives 2.
  camera->targetZoom = std::min(maxZoom, state.zoom);
  camera->targetPosition = state.position + offset;
}

void CameraSettings::onDestroy() {
  if (Instance == this) Instance = nullptr;
}
