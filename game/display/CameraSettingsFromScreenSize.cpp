/*
 * Copies the pair of framings for the current screen size into the node's CameraSettingsLerp each
 * frame, so a change of size takes effect during play. Without a ScreenManager the normal pair is
 * used.
 */
#include "game/display/CameraSettingsFromScreenSize.h"

#include "engine/core/Node.h"
#include "game/display/CameraSettingsLerp.h"
#include "game/display/ScreenManager.h"

void CameraSettingsFromScreenSize::update() {
  auto* blend = node().getComponent<CameraSettingsLerp>();
  if (!blend) return;
  const bool small = ScreenManager::Instance && ScreenManager::Instance->isSmall;
  blend->startState = small ? smallScreenStartState : normalScreenStartState;
  blend->endState = small ? smallScreenEndState : normalScreenEndState;
}
