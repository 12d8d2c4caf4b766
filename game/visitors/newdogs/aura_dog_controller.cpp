/*
 * Starts the inherited fade from transparent, at once when the session already has the buddha.
 */
#include "game/visitors/newdogs/aura_dog_controller.h"

#include "engine/core/Node.h"
#include "game/records/GameSession.h"

void aura_dog_controller::start() {
  sprite_ = node().getComponent<engine::SpriteRenderer>();
  alpha = 0;
  if (GameSession::hotokeFound()) bo = true;
}
