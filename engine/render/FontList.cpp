/*
 * Owns the loaded fonts and maps a code point to the first one, in the order added, that has a
 * glyph for it.
 */
#include "engine/render/FontList.h"

#include "engine/core/ResourceDirectory.h"

#include "engine/render/Utf8.h"

namespace engine::render {

std::string FontList::defaultDirectory() { return engine::resourceDirectory("assets", CRUNCHPUP_ASSETS_DIR) + "/fonts"; }

bool FontList::add(const std::string& path, std::string& error) {
  std::unique_ptr<Font> font = Font::load(path, error);
  if (!font) return false;
  add(std::move(font));
  return true;
}

void FontList::add(std::unique_ptr<Font> font) {
  if (font) fonts_.push_back(std::move(font));
}

bool FontList::addDefaults(std::string& error, const std::string& directory) {
  // Stops at the first failure; if the second font fails, the first stays in the list.
  return add(directory + "/DejaVuSans.ttf", error) && add(directory + "/VL-Gothic-Regular.ttf", error);
}

FontList::Resolved FontList::resolve(char32_t codepoint) const {
  for (const auto& font : fonts_) {
    if (const std::uint32_t glyph = font->glyphIndex(codepoint)) return {font.get(), glyph};
  }
  if (fonts_.empty()) return {};
  // Recurses at most once, because the second call already asks for the replacement character.
  if (codepoint != utf8::kReplacement) return resolve(utf8::kReplacement);
  return {fonts_.front().get(), 0};
}

}  // namespace engine::render
