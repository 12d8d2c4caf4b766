/*
 * Writes only the normal framing, so a forced override is left untouched by the blend.
 */
#include "game/display/CameraSettingsLerp.h"

#include "engine/core/Node.h"
#include "game/display/CameraSettings.h"

void CameraSettingsLerp::update() {
  if (auto* settings = node().getComponent<CameraSettings>()) settings->normalState = CameraState::Lerp(startState, endState, lerp);
}
