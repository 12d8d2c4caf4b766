/*
 * Clears the shared pause flag on show and sets it on leaving; TimeScaleManager turns it into the
 * time scale.
 */
#include "game/flow/UIUnpauseGameOnEnable.h"

#include "game/flow/SharedFlags.h"

void UIUnpauseGameOnEnable::onEnable() { sharedFlags().isPaused = false; }

void UIUnpauseGameOnEnable::onDisable() {
  ifSharedFlags([](GameUIStateShared& flags) { flags.isPaused = true; });
}
