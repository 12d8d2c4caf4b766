/*
 * Looks up the node's language code in the offered list on enable and deactivates the target when
 * it is absent.
 */
#include "game/localization/DisableIfLanguageNotEnabled.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"

void DisableIfLanguageNotEnabled::onEnable() {
  const Language* language = node().getComponent<Language>();
  if (!language || !Localization::Instance || !targetObject) return;
  const auto& offered = Localization::Instance->enabledLanguages.languages;
  // The match is exact, and an empty offered list hides the target whatever its code.
  if (std::find(offered.begin(), offered.end(), language->language) == offered.end()) targetObject->setActive(false);
}
