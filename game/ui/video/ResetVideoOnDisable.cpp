/*
 * Looks the player up at each hiding and does nothing on a node without one.
 */
#include "game/ui/video/ResetVideoOnDisable.h"

#include "engine/core/Node.h"
#include "engine/video/VideoPlayer.h"

void ResetVideoOnDisable::onDisable() {
  if (auto* player = node().getComponent<engine::VideoPlayer>()) player->stop();
}
