/*
 * Recomputes fadeBlocked on the neighbouring UIFadeInOnEnable every frame from the film's present
 * state, keeping no memory of its own.
 */
#include "game/ui/video/UIWaitForVideoEnabledAndFinished.h"

#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/video/VideoOf.h"

void UIWaitForVideoEnabledAndFinished::update() {
  auto* fade = node().getComponent<UIFadeInOnEnable>();
  if (!fade) return;
  engine::Node* film = videoObject.get();
  engine::VideoPlayer* player = videoOf(videoObject);
  const bool shown = film && film->activeInHierarchy() && player && player->isPrepared();
  // The order matters: shown implies a non-null player, so isPlaying() is reached only when there
  // is one.
  fade->fadeBlocked = !shown || player->isPlaying();
}
