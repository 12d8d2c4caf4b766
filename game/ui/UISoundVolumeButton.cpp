/*
 * Each click asks for the current volume plus step, so 0.5 becomes a request for 0.6 by default.
 * Even a step down ends muting.
 */
#include "game/ui/UISoundVolumeButton.h"

#include "engine/core/World.h"
#include "game/audio/SoundSettings.h"
#include "game/records/UIButtonState.h"

void UISoundVolumeButton::update() {
  if (!UIButtonState::clicked(node())) return;
  if (auto* settings = SoundSettings::find(world(), settings_)) {
    settings->setMuted(false);
    settings->setVolume(settings->volume() + step);
  }
}
