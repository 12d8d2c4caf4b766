/*
 * Raises showHighScoreText on enabling, which throws if the shared flags are missing, and lowers
 * it on disabling, which tolerates their absence.
 */
#include "game/flow/ShowHighScoreTextWhileActive.h"

#include "game/flow/SharedFlags.h"

void ShowHighScoreTextWhileActive::onEnable() { sharedFlags().showHighScoreText = true; }

void ShowHighScoreTextWhileActive::onDisable() {
  ifSharedFlags([](GameUIStateShared& flags) { flags.showHighScoreText = false; });
}
