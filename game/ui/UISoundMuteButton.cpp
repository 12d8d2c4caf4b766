/*
 * Polls the button and then derives the caption key from the sound settings, so a mute change made
 * elsewhere reaches the caption as well.
 */
#include "game/ui/UISoundMuteButton.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/SoundSettings.h"
#include "game/localization/LocalizedText.h"
#include "game/records/UIButtonState.h"

void UISoundMuteButton::update() {
  auto* settings = SoundSettings::find(world(), settings_);
  if (!settings) return;
  // Handled before the key is chosen, so the caption reads the state after the click.
  if (UIButtonState::clicked(node())) settings->setMuted(!settings->muted());
  // The caption is the button's first text below it.
  if (auto* text = node().getComponentInChildren<LocalizedText>()) {
    const std::string& wanted = settings->muted() ? unmuteKey : muteKey;
    if (text->key != wanted) text->key = wanted;
  }
}
