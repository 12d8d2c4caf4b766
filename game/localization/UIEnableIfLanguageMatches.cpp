/*
 * Compares the global current language with the node's own Language at each step and colours the
 * text accordingly, leaving it untouched when any of them is absent.
 */
#include "game/localization/UIEnableIfLanguageMatches.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"

void UIEnableIfLanguageMatches::step() {
  engine::ui::Text* text = node().getComponent<engine::ui::Text>();
  const Language* language = node().getComponent<Language>();
  if (!text || !language || !Localization::Instance) return;
  text->color = Localization::Instance->currentLanguage == language->language ? enabledColor : disabledColor;
}
