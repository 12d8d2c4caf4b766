/*
 * Compares the condition with its value from the previous update and fires the punch and the sound
 * only on a change from false to true.
 */
#include "game/ui/effects/UIPunchIfActive.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/ui/effects/ActivationSource.h"

void UIPunchIfActive::update() {
  const bool v = activationOf(activationSource, node());
  if (v && !lastActive) {
    engine::Tweens::of(world()).punchScale(node(), {0.15f, 0.15f, 0.15f}, 0.6f, 6, 0).unscaledTime();
    Sounds::PlayOneShot(SoundEvent::unlock_item, 1);
  }
  // Stored on every update, so a drop to false arms the next punch. Since it begins as false, a
  // condition already true at the first update punches too.
  lastActive = v;
}
