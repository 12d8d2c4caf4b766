/*
 * Starts one position shake as the node wakes; the tween system carries it on.
 */
#include "game/play/ending/score_shake.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void score_shake::awake() {
  engine::Tweens::of(world()).shakePosition(node(), kDuration, kStrength, kVibrato, kRandomness, false, true);
}
