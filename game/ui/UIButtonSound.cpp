/*
 * Polls the node's click flag and plays the sound once for each frame it is up.
 */
#include "game/ui/UIButtonSound.h"

#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/records/UIButtonState.h"

void UIButtonSound::update() {
  if (UIButtonState::clicked(node())) Sounds::PlayOneShot(sound, 1);
}
