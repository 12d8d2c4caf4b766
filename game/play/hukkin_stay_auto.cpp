/*
 * Looks the sheep's controller up by node name at each exit and skips the trigger if none is
 * found.
 */
#include "game/play/hukkin_stay_auto.h"

#include "engine/anim/AnimationController.h"
#include "game/play/FindOnNode.h"

void hukkin_stay_auto::onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) {
  if (auto* sheep = findOnNode<engine::AnimationController>(controller.world(), kSheepNode))
    sheep->setTrigger("hitsuji_auto_trigger");
}
