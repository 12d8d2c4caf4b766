/*
 * Adds up frame time until it passes kDelay, then idles behind bo.
 */
#include "game/play/ending/score_hotoke_alpha.h"

#include "engine/core/World.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/Sounds.h"

void score_hotoke_alpha::update() {
  if (bo) return;
  time += world().time().deltaTime;
  if (time <= kDelay) return;
  if (Sounds::instance) Sounds::PlayOneShot(SoundEvent::hotoke_last, 1);
  // Set even without a Sounds instance, so nothing is tried again.
  bo = true;
  time = 0;
}
