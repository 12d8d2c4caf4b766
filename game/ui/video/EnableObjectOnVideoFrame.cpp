/*
 * Polls the film's position and only ever switches the target on; nothing here hides it.
 */
#include "game/ui/video/EnableObjectOnVideoFrame.h"

#include "game/ui/video/VideoOf.h"

void EnableObjectOnVideoFrame::update() {
  engine::VideoPlayer* player = videoOf(videoObject);
  engine::Node* target = targetObject.get();
  // Tests for at or past the frame because playback may skip the exact one between two updates.
  if (player && target && player->frame() >= frame && !target->activeSelf()) target->setActive(true);
}
