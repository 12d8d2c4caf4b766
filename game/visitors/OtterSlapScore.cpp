/*
 * Adds one to slapCount on the otter_controller that shares the animation controller's node, and
 * does nothing when there is none.
 */
#include "game/visitors/OtterSlapScore.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/visitors/otter_controller.h"

void addOtterSlap(engine::AnimationController& otter) {
  if (auto* slaps = otter.node().getComponent<otter_controller>()) ++slaps->slapCount;
}
