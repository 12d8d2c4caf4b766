/*
 * Copies resolved text to the widget while `hasChanged` is set; inside the editor it copies at
 * every step, overwriting whatever else was written there.
 */
#include "game/localization/UILocalizedText.h"

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"

void UILocalizedText::step() {
  const LocalizedText* localized = node().getComponent<LocalizedText>();
  engine::ui::Text* text = node().getComponent<engine::ui::Text>();
  if (!localized || !text) return;
  if (engine::PlatformLog::insideEditor() || localized->hasChanged) text->setText(localized->localizedText);
}
