/*
 * Copies the last in-game screen from a tracker above into the button. Its order of 2150 follows
 * the tracker's 2100, so the value is current.
 */
#include "game/flow/UIBackToGameTargetState.h"

#include "engine/core/Node.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/flow/UIKeepTrackOfLastIngameScreen.h"

void UIBackToGameTargetState::apply() {
  auto* button = node().getComponent<UIChangeStateOnClick>();
  auto* tracker = node().getComponentInParent<UIKeepTrackOfLastIngameScreen>();
  if (button && tracker) button->targetState = tracker->lastIngameScreen;
}
