#pragma once
#include <cstddef>
#include <string_view>

#include "engine/render/FontList.h"

// Walks UTF-8 text one code point at a time, resolving each through the font list and
// keeping the pen position (advances and kerning), so measuring and drawing agree exactly.
namespace engine::render {

class GlyphCursor {
 public:
  struct Step {
    std::size_t begin = 0, end = 0;  // byte range of the code point
    char32_t codepoint = 0;
    FontList::Resolved glyph;
    float x = 0;        // pen before the glyph, kerning applied
    float advance = 0;  // pen after = x + advance
  };

  GlyphCursor(const FontList& fonts, std::string_view text, std::size_t begin, float size);
  // False at the end of the text.
  bool next(Step& step);
  float pen() const { return pen_; }

 private:
  const FontList& fonts_;
  std::string_view text_;
  std::size_t pos_;
  float size_;
  float pen_ = 0;
  FontList::Resolved previous_;
};

}  // namespace engine::render
