/*
 * Hands each entry into its state to addOtterSlap, shared with otter_06_count.
 */
#include "game/visitors/otter_04_count.h"

#include "game/visitors/OtterSlapScore.h"

void otter_04_count::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) {
  addOtterSlap(controller);
}
