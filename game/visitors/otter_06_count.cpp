/*
 * On state entry, calls the same addOtterSlap helper as otter_04_count.
 */
#include "game/visitors/otter_06_count.h"

#include "game/visitors/OtterSlapScore.h"

void otter_06_count::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&, int) {
  addOtterSlap(controller);
}
