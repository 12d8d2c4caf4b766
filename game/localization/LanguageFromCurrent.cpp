/*
 * Copies currentLanguage into the Language on the same node on enable and on each update, so a
 * language switch is picked up without a notification.
 */
#include "game/localization/LanguageFromCurrent.h"

#include "engine/core/Node.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"

void LanguageFromCurrent::apply() {
  Language* language = node().getComponent<Language>();
  if (language && Localization::Instance) language->language = Localization::Instance->currentLanguage;
}
