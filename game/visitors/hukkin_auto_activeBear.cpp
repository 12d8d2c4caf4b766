/*
 * Looks up the bear by its node name when the animation state is entered and raises its
 * hukkin_bool; without a bear nothing happens.
 */
#include "game/visitors/hukkin_auto_activeBear.h"

#include "engine/anim/AnimationController.h"
#include "game/play/FindOnNode.h"
#include "game/visitors/bear_controller.h"

void hukkin_auto_activeBear::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                          int) {
  if (auto* bear = findOnNode<bear_controller>(controller.world(), kBearNode)) bear->hukkin_bool = true;
}
