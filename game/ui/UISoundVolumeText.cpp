/*
 * Polls the sound settings and turns the volume into a whole percentage, remembered in shown_ to
 * spare needless text changes.
 */
#include "game/ui/UISoundVolumeText.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundSettings.h"

void UISoundVolumeText::update() {
  const auto* settings = SoundSettings::find(world(), settings_);
  auto* text = node().getComponent<engine::ui::Text>();
  if (!settings || !text) return;
  // Rounds to the nearest percent: 0.799 shows 80%, where plain truncation would show 79%.
  const int percent = settings->muted() ? 0 : int(std::lround(settings->volume() * 100));
  if (percent == shown_) return;
  shown_ = percent;
  text->setText(std::to_string(percent) + "%");
}
