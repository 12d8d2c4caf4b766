#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"

// Fonts in fallback order: each code point is drawn with the first font that has a glyph for
// it, so Latin text comes from DejaVu Sans and Japanese from VL Gothic. A code point no font
// has is drawn as U+FFFD (or the first font's missing-glyph box).
namespace engine::render {

class FontList {
 public:
  struct Resolved {
    Font* font = nullptr;
    std::uint32_t glyph = 0;
  };

  // The folder the build copied the fonts to; callers may pass another one to addDefaults.
  static std::string defaultDirectory();

  // Appends the font at path; false (and a message naming the file) when it cannot be loaded.
  bool add(const std::string& path, std::string& error);
  void add(std::unique_ptr<Font> font);
  // DejaVu Sans, then VL Gothic, from directory.
  bool addDefaults(std::string& error, const std::string& directory = defaultDirectory());

  Resolved resolve(char32_t codepoint) const;
  bool empty() const { return fonts_.empty(); }
  Font& primary() const { return *fonts_.front(); }
  std::size_t size() const { return fonts_.size(); }
  Font& at(std::size_t i) const { return *fonts_[i]; }

 private:
  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace engine::render
