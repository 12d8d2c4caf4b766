#pragma once
#include <string>
#include <vector>

namespace engine::render {
class FontList;
}

// One text style's font, with the languages that need another one (Japanese glyphs).
struct LocalizedFontStyle {
  // A font asset of the text renderer; owned by whoever loaded the fonts.
  struct Font {
    const engine::render::FontList* font = nullptr;
  };
  struct LocalizedFont {
    std::string language;
    Font font;
  };

  Font defaultFont;
  std::vector<LocalizedFont> localizedFonts;
};
