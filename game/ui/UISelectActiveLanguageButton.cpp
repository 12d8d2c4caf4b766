/*
 * Gathers the Language components below the node and writes the matching one's node into the
 * UISelectButton beside it, whose update then selects it in keyboard mode. Without a match
 * selectedObject is left untouched.
 */
#include "game/ui/UISelectActiveLanguageButton.h"

#include "engine/core/Node.h"
#include "game/localization/Language.h"
#include "game/localization/Localization.h"
#include "game/ui/UISelectButton.h"

void UISelectActiveLanguageButton::onEnable() {
  languages.clear();
  node().getComponentsInChildren(languages);
  if (!Localization::Instance) return;
  auto* select = node().getComponent<UISelectButton>();
  if (!select) return;
  for (Language* language : languages)
    if (language->language == Localization::Instance->currentLanguage) {
      select->selectedObject = &language->node();
      return;
    }
}
