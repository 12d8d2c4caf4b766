/*
 * On each entry of its state, looks up the second buddha by name and sets its trigger; if none is
 * found, nothing happens.
 */
#include "game/play/game_hotoke_in.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "game/play/FindOnNode.h"

void game_hotoke_in::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) {
  if (auto* second = findOnNode<engine::AnimationController>(controller.world(), "game_hotoke_in2"))
    second->setTrigger("hotoke_in2_go");
}
