#include "game/flow/SwitchSceneAtVideoFrame.h"

#include "engine/core/Node.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EndFilmPosition.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameScenes.h"
#include "game/flow/TargetScene.h"

void SwitchSceneAtVideoFrame::onEnable() { video = EndVideo::firstInSceneOf(node()); }

// Only the player's real frame counts: a film not started yet has not reached the score.
void SwitchSceneAtVideoFrame::update() {
  const EndFilmPosition at = EndFilmPosition::of(video.get());
  if (!at.player || at.player->frame() < frame) return;
  auto* target = node().getComponent<TargetScene>();
  if (target && GameScenes::instance) GameScenes::instance->SetTargetScene(target->targetScene.get());
}
