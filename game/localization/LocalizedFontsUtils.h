#pragma once
#include <string_view>

#include "game/localization/LocalizedFontStyle.h"

class LocalizedFontsUtils {
 public:
  // The first font for `language`, else the style's default.
  static const LocalizedFontStyle::Font& GetFont(const LocalizedFontStyle& style, std::string_view language);
};
