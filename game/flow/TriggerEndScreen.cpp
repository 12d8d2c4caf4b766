/*
 * Raises showEndScreen on enable; UIChangeStateIfGameFinished consumes the flag in its update.
 */
#include "game/flow/TriggerEndScreen.h"

#include "game/flow/SharedFlags.h"

void TriggerEndScreen::onEnable() { sharedFlags().showEndScreen = true; }
