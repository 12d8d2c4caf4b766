/*
 * Gathers hold time as a share of holdDelay while the film is inside the skip window, then seeks
 * the film.
 */
#include "game/ui/UIHoldToSkipOutro.h"

#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/InputManager.h"

void UIHoldToSkipOutro::onEnable() {
  holdProgress = 0;
  update();
}

void UIHoldToSkipOutro::update() {
  engine::VideoPlayer* film = videoObject ? videoObject->getComponent<engine::VideoPlayer>() : nullptr;
  if (!film) return;
  const std::int64_t f = film->frame();
  // The window excludes skipEndFrame, so once the film reports that frame the progress drops to 0
  // and the seek is not repeated.
  if (skipStartFrame <= f && f < skipEndFrame && InputManager::GetInputPressed())
    holdProgress += world().time().deltaTime / holdDelay;
  else
    holdProgress = 0;
  holdProgress = holdProgress < 1 ? holdProgress : 1;
  if (holdProgress >= 1) film->setFrame(skipEndFrame);
}
