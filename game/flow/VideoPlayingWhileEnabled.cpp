/*
 * Ties the shared isVideoPlaying flag to the node's enabled state.
 */
#include "game/flow/VideoPlayingWhileEnabled.h"

#include "engine/core/Node.h"
#include "game/flow/SharedFlags.h"

void VideoPlayingWhileEnabled::onEnable() { sharedFlags().isVideoPlaying = true; }

void VideoPlayingWhileEnabled::onDisable() {
  // Returning early leaves the flag raised across the hand-over; the start-up pass still clears it
  // on a reload.
  if (node().name() == kKeepsFlagNode) return;
  ifSharedFlags([](GameUIStateShared& flags) { flags.isVideoPlaying = false; });
}
