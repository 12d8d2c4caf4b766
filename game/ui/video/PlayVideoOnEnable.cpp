/*
 * Looks the player up at each showing and does nothing on a node without one.
 */
#include "game/ui/video/PlayVideoOnEnable.h"

#include "engine/core/Node.h"
#include "engine/video/VideoPlayer.h"

void PlayVideoOnEnable::onEnable() {
  if (auto* player = node().getComponent<engine::VideoPlayer>()) player->play();
}
