/*
 * Checks a click against the languages Localization has enabled and passes the node's own language
 * to Settings. Localization itself is only read here.
 */
#include "game/ui/UISetLanguageButton.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"
#include "game/records/Settings.h"
#include "game/records/UIButtonState.h"

void UISetLanguageButton::update() {
  if (!UIButtonState::clicked(node()) || !Localization::Instance) return;
  const Language* language = node().getComponent<Language>();
  if (!language) return;
  const auto& offered = Localization::Instance->enabledLanguages.languages;
  // A button whose language is not in the enabled list leaves the stored choice unchanged.
  if (std::find(offered.begin(), offered.end(), language->language) != offered.end()) Settings::language(language->language);
}
