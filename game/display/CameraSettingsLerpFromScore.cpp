/*
 * Turns the current session count into the blend factor of the node's CameraSettingsLerp.
 */
#include "game/display/CameraSettingsLerpFromScore.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/display/CameraSettingsLerp.h"
#include "game/records/GameSession.h"

void CameraSettingsLerpFromScore::update() {
  auto* blend = node().getComponent<CameraSettingsLerp>();
  if (!blend) return;
  // An empty range would divide by zero below.
  if (startScore == endScore) {
    blend->lerp = 0;
    return;
  }
  // From 0 to 200, a count of 50 gives 0.25.
  const double t = double(GameSession::currentScore() - startScore) / double(endScore - startScore);
  blend->lerp = float(std::clamp(t, 0.0, 1.0));
}
