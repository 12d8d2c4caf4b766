/*
 * Plays the otter's sound on state entry if the node of that sound's source is active.
 */
#include "game/audio/hooks/OtterSoundHooks.h"

#include "engine/core/Node.h"
#include "game/audio/Sounds.h"

void OtterPuriHook::onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) {
  if (Sounds::Get(SoundEvent::otter_puri_6).node().activeInHierarchy()) Sounds::PlayOneShot(SoundEvent::otter_puri_6, 1);
}
