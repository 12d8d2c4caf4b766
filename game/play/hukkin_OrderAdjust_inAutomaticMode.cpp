/*
 * Compares the dog's state name with the automatic elephant states each frame and applies the
 * matching sprite order; any other state gets the normal order, so nothing has to be undone on
 * leaving them.
 */
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"

#include "engine/core/Node.h"
#include "game/play/ScheduleStates.h"

void hukkin_OrderAdjust_inAutomaticMode::awake() {
  animator = node().getComponent<engine::AnimationController>();
  setEnabled(false);
}

void hukkin_OrderAdjust_inAutomaticMode::update() {
  if (!animator) return;
  const std::string_view state = animator->currentStateName();
  int order = DogSpriteOrder::kNormal;
  if (state == dog::kElephantLoopAuto || state == dog::kElephantTransitionAuto || state == dog::kElephantExhalingAuto)
    order = DogSpriteOrder::kInFront;
  else if (state == dog::kElephantStrongLoopAuto)
    order = DogSpriteOrder::kSucked;
  spriteOrder_.apply(node(), order);
}
