/*
 * Unlocks an achievement and starts the inherited fade whenever appear() runs, either from start()
 * or by the base class's delayed call.
 */
#include "game/visitors/newdogs/hotoke_mini_controller.h"

#include "engine/core/Node.h"
#include "game/play/PlayAchievements.h"
#include "game/records/GameSession.h"

void hotoke_mini_controller::appear() {
  PlayAchievements::unlock("buddha_dog");
  bo = true;
}

void hotoke_mini_controller::start() {
  sprite_ = node().getComponent<engine::SpriteRenderer>();
  if (const engine::SpriteRenderer* s = sprite_.get()) alpha = s->alpha();
  if (GameSession::hotokeFound()) appear();
}
