/*
 * Selects a font from the shared styles when the displayed language or the style changes, and
 * otherwise leaves the widget's font alone.
 */
#include "game/localization/UILocalizedFont.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationFonts.h"
#include "game/localization/LocalizedFontsUtils.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/Localization.h"

void UILocalizedFont::step() {
  if (!Localization::Instance) return;
  const LocalizedText* localized = node().getComponent<LocalizedText>();
  // `realLang` is the language actually shown, so a text that fell back from "ja" to "en" gets the
  // "en" font.
  const std::string& language = localized ? localized->realLang : Localization::Instance->currentLanguage;
  if (language == initializedLanguage && style == initializedStyle) return;
  initializedLanguage = language;
  initializedStyle = style;
  engine::ui::Text* text = node().getComponent<engine::ui::Text>();
  if (!text) return;
  if (!LocalizationFonts::Instance) throw std::logic_error("UILocalizedFont: no LocalizationFonts in the scene");
  const auto& styles = LocalizationFonts::Instance->fontStyles.styles;
  // A style number past the configured list makes at() throw std::out_of_range.
  text->font = LocalizedFontsUtils::GetFont(styles.at(static_cast<std::size_t>(style)), language).font;
}
