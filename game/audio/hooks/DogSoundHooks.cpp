#include "game/audio/hooks/DogSoundHooks.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/audio/hooks/SoundHookLinks.h"

void sound_hook::playAtButtonPitch(engine::AnimationController& controller, SoundEvent event) {
  // Like the input manager itself, a world without one reads the button as up.
  const SoundHookLinks* links = controller.world().tryService<SoundHookLinks>();
  const bool held = links && links->inputPressed();
  Sounds::PlayOneShot(event, 1, held ? 1.0f : 1.5f);
}
