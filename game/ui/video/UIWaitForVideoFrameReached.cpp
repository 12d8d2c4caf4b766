/*
 * Tracks whether the film has played since this node was enabled and blocks the neighbouring fade
 * from that and the frame position. Without a fade or a player it leaves fadeBlocked as it was.
 */
#include "game/ui/video/UIWaitForVideoFrameReached.h"

#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/video/VideoOf.h"

void UIWaitForVideoFrameReached::onEnable() {
  // Playing seen during an earlier showing must not count as this one's end.
  wasPlaying = false;
  update();
}

void UIWaitForVideoFrameReached::update() {
  auto* fade = node().getComponent<UIFadeInOnEnable>();
  engine::VideoPlayer* player = videoOf(videoObject);
  if (!fade || !player) return;
  bool waiting = true;  // not started yet
  if (player->isPlaying()) {
    wasPlaying = true;
  } else if (wasPlaying) {
    waiting = false;  // stopped after having played
  }
  // Reaching the frame releases the fade whatever the play state. With frame 100, a film that
  // played and stopped at 60 releases it too.
  fade->fadeBlocked = player->frame() < frame ? waiting : false;
}
