#pragma once
#include <vector>

#include "game/localization/LocalizedFontStyle.h"

// The text styles by UILocalizedFont::Style number.
struct LocalizedFontStyles {
  std::vector<LocalizedFontStyle> styles;
};
