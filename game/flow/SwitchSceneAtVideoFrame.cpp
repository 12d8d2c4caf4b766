/*
 * Polls the end film and sets the node's target scene again on each update from the watched frame
 * on.
 */
#include "game/flow/SwitchSceneAtVideoFrame.h"

#include "engine/core/Node.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameScenes.h"
#include "game/flow/TargetScene.h"
#include "game/flow/VideoFrameWatch.h"

void SwitchSceneAtVideoFrame::onEnable() { video = EndVideo::firstInSceneOf(node()); }

void SwitchSceneAtVideoFrame::update() {
  const auto at = video_frame_watch::preparedFrame(video.get());
  // An unprepared film gives no frame. Testing with `<` instead of equality still catches a frame
  // that playback skipped between updates.
  if (!at || *at < frame) return;
  auto* target = node().getComponent<TargetScene>();
  if (target && GameScenes::instance) GameScenes::instance->SetTargetScene(target->targetScene.get());
}
