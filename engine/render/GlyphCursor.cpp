/*
 * Each step decodes a code point, resolves its glyph, then moves the pen by kerning and advance.
 * The pen starts at 0 with no previous glyph, so a cursor begun mid-text applies no kerning to its
 * first glyph.
 */
#include "engine/render/GlyphCursor.h"

#include "engine/render/Utf8.h"

namespace engine::render {

GlyphCursor::GlyphCursor(const FontList& fonts, std::string_view text, std::size_t begin, float size)
    : fonts_(fonts), text_(text), pos_(begin), size_(size) {}

bool GlyphCursor::next(Step& step) {
  if (pos_ >= text_.size()) return false;
  step.begin = pos_;
  step.codepoint = utf8::decode(text_, pos_);
  step.end = pos_;
  // Control characters take no room (line breaks are the layout's business); a tab is a space.
  if (step.codepoint < 0x20) {
    step.glyph = step.codepoint == U'\t' ? fonts_.resolve(U' ') : FontList::Resolved{};
  } else {
    step.glyph = fonts_.resolve(step.codepoint);
  }
  // Glyph numbers mean something only within one font, so a font change gets no kerning; nor does
  // a glyph after a control character, which leaves previous_ without a font.
  if (previous_.font && previous_.font == step.glyph.font) {
    pen_ += step.glyph.font->kerning(previous_.glyph, step.glyph.glyph, size_);
  }
  step.x = pen_;
  step.advance = step.glyph.font ? step.glyph.font->advance(step.glyph.glyph, size_) : 0.0f;
  pen_ += step.advance;
  previous_ = step.glyph;
  return true;
}

}  // namespace engine::render
