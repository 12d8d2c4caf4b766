/*
 * Uses a latch over the animator's state: a stay, or a rise up to the threshold, arms it, and the
 * first later update of the rise plays the voice and disarms it.
 */
#include "game/play/voice_halfSitup.h"

#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/play/DogStates.h"

void voice_halfSitup::awake() { animator = node().getComponent<engine::AnimationController>(); }

void voice_halfSitup::update() {
  if (!animator) return;
  const std::string_view state = animator->currentStateName();
  if (dog::isIn(dog::kStay, state)) voice_halfSitUp = true;
  if (!dog::isIn(dog::kVoiceRise, state)) return;
  if (animator->normalizedTime() <= kVoiceTime) {
    voice_halfSitUp = true;
  } else if (voice_halfSitUp) {
    Sounds::PlayOneShot(SoundEvent::hukkin_voice_normal, 1);
    voice_halfSitUp = false;
  }
}
