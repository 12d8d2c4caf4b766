/*
 * Rewrites the node's Language at each step: with the preset codes, "ja" gives "en" and "fr" gives
 * "ja".
 */
#include "game/localization/UILocalizedSubtitle.h"

#include "engine/core/Node.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"

void UILocalizedSubtitle::step() {
  Language* language = node().getComponent<Language>();
  if (!language || !Localization::Instance) return;
  language->language = Localization::Instance->currentLanguage == mainLanguage ? secondaryLanguage : mainLanguage;
}
