/*
 * Components that write into the shared CameraSettings while enabled and undo it when disabled.
 * Zoom ceiling and offset are written every frame, the forced framing only on the change.
 */
#include "game/display/CameraModifiers.h"

#include "game/display/CameraSettings.h"
#include "game/display/ScreenManager.h"
#include "game/display/SmoothCamera.h"

void CameraMaxZoom::update() {
  if (CameraSettings::Instance) CameraSettings::Instance->maxZoom = maxZoom;
}
void CameraMaxZoom::onDisable() {
  // If another ceiling is still shown, its next update writes its own value again.
  if (CameraSettings::Instance) CameraSettings::Instance->maxZoom = CameraSettings::maxZoomDefault;
}

void CameraOffsetWhileActive::update() {
  if (!CameraSettings::Instance) return;
  const bool small = ScreenManager::Instance && ScreenManager::Instance->isSmall;
  CameraSettings::Instance->offset = small ? offset : engine::Vec2{};
}
void CameraOffsetWhileActive::onDisable() {
  if (CameraSettings::Instance) CameraSettings::Instance->offset = {};
}

namespace {
void overrideFraming(bool enabled, const CameraState* state) {
  if (CameraSettings::Instance) {
    CameraSettings::Instance->overrideEnabled = enabled;
    // Ending an override passes no state: the old framing stays stored but goes unread while
    // overrideEnabled is false.
    if (state) CameraSettings::Instance->overrideState = *state;
  }
  // Makes the springs start at the new target instead of gliding to it.
  if (SmoothCamera::Instance) SmoothCamera::Instance->reset = true;
}
}  // namespace

void OverrideCameraSettingsWhileActive::onEnable() { overrideFraming(true, &state); }
void OverrideCameraSettingsWhileActive::onDisable() { overrideFraming(false, nullptr); }
