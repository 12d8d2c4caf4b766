/*
 * Picks a style's font by exact language code; the first matching entry wins over later
 * duplicates.
 */
#include "game/localization/LocalizedFontsUtils.h"

const LocalizedFontStyle::Font& LocalizedFontsUtils::GetFont(const LocalizedFontStyle& style, std::string_view language) {
  for (const LocalizedFontStyle::LocalizedFont& entry : style.localizedFonts)
    if (entry.language == language) return entry.font;
  return style.defaultFont;
}
