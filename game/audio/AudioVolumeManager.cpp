#include "game/audio/AudioVolumeManager.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "game/records/GameUIStateShared.h"

namespace {
// Repeated every frame: a request for the snapshot already reached changes nothing audible.
void request(engine::AudioMixerSnapshot* snapshot, float seconds) {
  if (snapshot) snapshot->transitionTo(seconds);
}
}  // namespace

void AudioVolumeManager::update() {
  const GameUIStateShared* flags = GameUIStateShared::instance;
  if (!flags) return;
  request(flags->isPaused ? pausedSnapshot : playingSnapshot, pauseTransitionTime);
  if (flags->isVideoPlaying)
    request(videoSnapshot, kVideoTransitionTime);
  else
    request(worldSnapshot, kWorldTransitionTime);
}
