/*
 * Moves the fade of the neighbouring UINoise linearly toward 1 or 0 each frame, depending on the
 * activation condition; UINoise then reads that fade as a multiplier.
 */
#include "game/ui/effects/UINoiseIfActive.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/ui/effects/ActivationSource.h"
#include "game/ui/UINoise.h"

void UINoiseIfActive::update() {
  auto* noise = node().getComponent<UINoise>();
  if (!noise) return;
  const float target = activationOf(activationSource, node()) ? 1.0f : 0.0f;
  const float dt = world().time().unscaledDeltaTime;
  const bool rising = target > noise->fade;
  const float duration = rising ? fadeInTime : fadeOutTime;
  // A duration of zero or less covers the whole range in one frame.
  const float step = duration > 0 ? dt / duration : 1.0f;
  const float gap = target - noise->fade;
  // Snaps to the target when less than one step away, which prevents overshoot: at step 0.01, a
  // fade of 0.995 becomes exactly 1.
  noise->fade = (gap > -step && gap < step) ? target : noise->fade + (rising ? step : -step);
}
