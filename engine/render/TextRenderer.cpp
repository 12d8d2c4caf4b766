#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/GlyphCursor.h"
#include "engine/render/LineBreakRules.h"
#include "engine/render/Utf8.h"

namespace engine::render {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::size_t skipSpaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos;
}

// The paragraph from `pos` on (up to a newline or the end, trailing spaces aside) is a single
// character, which would stand alone on its line.
bool leavesOneCharacter(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] == '\n') return false;
  utf8::decode(text, pos);
  pos = skipSpaces(text, pos);
  return pos >= text.size() || text[pos] == '\n';
}

}  // namespace

// Greedy: take characters while they fit; past the width, break at the last opportunity,
// or before the character that did not fit when a single word is wider than the line. A
// break that would leave one character alone on the paragraph's last line moves back to the
// opportunity before it.
TextRenderer::Break TextRenderer::nextLine(std::string_view text, std::size_t start, float size,
                                           float maxWidth) {
  GlyphCursor cursor(fonts_, text, start, size);
  GlyphCursor::Step step;
  Break line;
  line.begin = start;
  Break opportunity, earlier;
  bool haveOpportunity = false, haveEarlier = false;
  bool hasContent = false;
  bool inSpaces = false;
  char32_t previous = 0;   // the last character that is not a space
  float contentWidth = 0;  // up to the end of the last non-space character
  auto note = [&](std::size_t end, std::size_t next) {
    earlier = opportunity;
    haveEarlier = haveOpportunity;
    opportunity = {{start, end, contentWidth}, next};
    haveOpportunity = true;
  };
  // Steps are kept as they are measured; those past where the line ends are dropped after.
  while (cursor.next(step)) {
    steps_.push_back(step);
    if (step.codepoint == U'\n') {
      line.end = step.begin;
      line.width = contentWidth;
      line.next = step.end;
      return line;
    }
    if (isSpace(step.codepoint)) {
      if (hasContent && !inSpaces) note(step.begin, step.end);
      inSpaces = true;
      continue;  // trailing spaces hang past the edge instead of forcing a break
    }
    if (hasContent && !inSpaces && mayBreakBetween(previous, step.codepoint)) note(step.begin, step.begin);
    inSpaces = false;
    const float right = step.x + step.advance;
    if (hasContent && right > maxWidth + kFitSlack) {
      if (haveOpportunity) {
        Break chosen = opportunity;
        chosen.next = skipSpaces(text, chosen.next);
        if (haveEarlier && leavesOneCharacter(text, chosen.next)) {
          chosen = earlier;
          chosen.next = skipSpaces(text, chosen.next);
        }
        return chosen;
      }
      line.end = step.begin;
      line.width = contentWidth;
      line.next = step.begin;
      line.brokeWord = true;
      return line;
    }
    hasContent = true;
    contentWidth = right;
    previous = step.codepoint;
  }
  line.end = text.size();
  line.width = contentWidth;
  line.next = text.size();
  return line;
}

TextMetrics TextRenderer::layout(std::string_view text, const TextStyle& style, float maxWidth) {
  lines_.clear();
  steps_.clear();
  firstStep_.assign(1, 0);
  TextMetrics metrics;
  if (fonts_.empty() || text.empty() || !(style.size > 0)) return metrics;
  std::size_t pos = 0;
  bool endsWithBreak = false;
  while (pos < text.size()) {
    const Break line = nextLine(text, pos, style.size, maxWidth);
    while (steps_.size() > firstStep_.back() && steps_.back().begin >= line.end) steps_.pop_back();
    lines_.push_back(line);
    metrics.brokeWord = metrics.brokeWord || line.brokeWord;
    firstStep_.push_back(steps_.size());
    endsWithBreak = line.next > line.end && text[line.end] == '\n';
    pos = line.next;
  }
  if (endsWithBreak) {
    lines_.push_back({text.size(), text.size(), 0});
    firstStep_.push_back(steps_.size());
  }
  for (const Line& line : lines_) metrics.width = std::max(metrics.width, line.width);
  metrics.lines = int(lines_.size());
  metrics.height = float(metrics.lines) * style.size * style.lineHeight;
  return metrics;
}

TextMetrics TextRenderer::measure(std::string_view text, const TextStyle& style, float maxWidth) {
  return layout(text, style, maxWidth);
}

TextMetrics TextRenderer::draw(DrawList& list, std::string_view text, const Rect& box,
                               const TextStyle& style) {
  const float maxWidth = style.wrap ? box.width : std::numeric_limits<float>::infinity();
  const TextMetrics metrics = layout(text, style, maxWidth);
  if (metrics.lines == 0) return metrics;
  const float lineAdvance = style.size * style.lineHeight;
  // Each line's glyph box (ascent to descent) sits in the middle of its line slot.
  const VerticalMetrics vm = fonts_.primary().verticalMetrics(style.size);
  const float firstBaseline = 0.5f * (lineAdvance - (vm.ascent - vm.descent)) + vm.ascent;
  float top = box.y;
  if (style.verticalAlign == VerticalAlign::Middle) top += 0.5f * (box.height - metrics.height);
  if (style.verticalAlign == VerticalAlign::Bottom) top += box.height - metrics.height;

  glyphs_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    float x = box.x;
    if (style.align == HorizontalAlign::Center) x += 0.5f * (box.width - line.width);
    if (style.align == HorizontalAlign::Right) x += box.width - line.width;
    const float baseline = top + firstBaseline + float(i) * lineAdvance;
    for (std::size_t k = firstStep_[i]; k < firstStep_[i + 1]; ++k) {
      const GlyphCursor::Step& step = steps_[k];
      if (!step.glyph.font || isSpace(step.codepoint)) continue;
      glyphs_.push_back({step.glyph.font, step.glyph.glyph, {x + step.x, baseline}});
    }
  }
  list.drawGlyphs(glyphs_, style.size, style.color);
  return metrics;
}

}  // namespace engine::render
