#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontList.h"
#include "game/localization/LocalizedFontStyles.h"

// The font files behind the localized font styles, owned for the world's life (a world
// service). Each list puts the language's own font first and keeps the other as a fallback,
// so a stray Latin word in a Japanese text (or the reverse) still draws:
//   Default: DejaVu Sans;      Japanese: VL Gothic
//   Title:   DejaVu Sans Bold; Japanese: VL Gothic (it has no bold face)
class LocalizationFontAssets {
 public:
  // Throws std::runtime_error naming the file when a font cannot be loaded.
  explicit LocalizationFontAssets(const std::string& directory = engine::render::FontList::defaultDirectory());

  // Indexed by UILocalizedFont::Style.
  const LocalizedFontStyles& styles() const { return styles_; }

 private:
  const engine::render::FontList* load(const std::string& directory, const std::vector<const char*>& files);

  std::vector<std::unique_ptr<engine::render::FontList>> lists_;
  LocalizedFontStyles styles_;
};
