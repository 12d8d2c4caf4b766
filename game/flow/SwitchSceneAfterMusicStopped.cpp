/*
 * Looks up the end-film node when enabled, adds up the time its player is prepared but not
 * playing, and then hands the TargetScene's node to GameScenes.
 */
#include "game/flow/SwitchSceneAfterMusicStopped.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameScenes.h"
#include "game/flow/TargetScene.h"

void SwitchSceneAfterMusicStopped::onEnable() {
  EndVideo* video = EndVideo::firstInSceneOf(node());
  endVideo = video ? video->endVideoObject.get() : nullptr;
  timeSinceVideoFinished = 0;
}

void SwitchSceneAfterMusicStopped::update() {
  // The film's player sits on the end-film node or below it.
  engine::Node* film = endVideo.get();
  auto* player = film ? film->getComponentInChildren<engine::VideoPlayer>(true) : nullptr;
  // Without the isPrepared test, the time spent loading the film would count as standing still.
  if (player && player->isPrepared() && !player->isPlaying()) timeSinceVideoFinished += world().time().deltaTime;
  // With delay 3, a sum of 2.9 waits and 3.0 goes on. Later updates set the same target again,
  // which GameSceneSwitcher ignores once it is current.
  if (delay > timeSinceVideoFinished) return;
  auto* target = node().getComponent<TargetScene>();
  if (target && GameScenes::instance) GameScenes::instance->SetTargetScene(target->targetScene.get());
}
