#pragma once
#include <limits>
#include <string_view>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/FontList.h"
#include "engine/render/GlyphCursor.h"
#include "engine/render/Rect.h"
#include "engine/render/TextStyle.h"

// Sets UTF-8 text with a font list: lines broken at spaces (and between CJK characters where
// LineBreakRules allow) to fit a width, explicit '\n' breaks, alignment in a box, and measuring
// without drawing. Each line takes size * lineHeight of height, with the primary font's
// ascent-to-descent box centred in it, so a one-line box of that height centres its text.
// Drawing records one glyph run into a DrawList. Its buffers are reused, so text set every
// frame allocates nothing once warm.
namespace engine::render {

class DrawList;

class TextRenderer {
 public:
  explicit TextRenderer(const FontList& fonts) : fonts_(fonts) {}

  // Rounding slack of a width or height measured against a box: the advances of a line summed
  // in floats come out a hair over a width they fill exactly, and such a line still fits (in a
  // line break as in a best fit, or a text fitted to one line would break when drawn).
  static constexpr float kFitSlack = 0.01f;

  TextMetrics measure(std::string_view text, const TextStyle& style,
                      float maxWidth = std::numeric_limits<float>::infinity());
  // Wraps at box.width when style.wrap is set and aligns the block inside box (text may
  // overflow a box too small for it; clip with the draw list if that matters).
  TextMetrics draw(DrawList& list, std::string_view text, const Rect& box, const TextStyle& style);

  // Where the lines of the last measure or draw break, as byte ranges of the text.
  struct Line {
    std::size_t begin = 0, end = 0;  // the line's visible text
    float width = 0;
  };
  const std::vector<Line>& lines() const { return lines_; }

 private:
  struct Break : Line {
    std::size_t next = 0;  // where the following line starts
    bool brokeWord = false;  // ended inside a word that is wider than the line
  };
  TextMetrics layout(std::string_view text, const TextStyle& style, float maxWidth);
  // Also appends the line's glyph steps (pen positions from the line's start) to steps_.
  Break nextLine(std::string_view text, std::size_t start, float size, float maxWidth);

  const FontList& fonts_;
  std::vector<Line> lines_;
  std::vector<GlyphCursor::Step> steps_;
  std::vector<std::size_t> firstStep_;  // per line, into steps_; one more entry ends the last
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine::render
