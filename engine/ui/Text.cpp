#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kFitSlack = render::TextRenderer::kFitSlack;
// How much smaller a best fit may get to keep the text's lines unbroken.
constexpr float kKeepLinesShare = 0.75f;
}  // namespace

Text::Text() { color = render::TextStyle{}.color; }

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ++revision_;
}

const render::FontList* Text::fontFor(UiSystem& ui) const { return font ? font : ui.defaultFont(); }

render::TextStyle Text::styleAt(float size) const {
  render::TextStyle style;
  style.size = size;
  style.lineHeight = lineSpacing;
  style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const float h = horizontalFraction(alignment), v = verticalFractionFromTop(alignment);
  style.align = h == 0 ? render::HorizontalAlign::Left : (h < 1 ? render::HorizontalAlign::Center : render::HorizontalAlign::Right);
  style.verticalAlign = v == 0 ? render::VerticalAlign::Top : (v < 1 ? render::VerticalAlign::Middle : render::VerticalAlign::Bottom);
  return style;
}

float Text::drawnSize(UiSystem& ui) {
  if (!bestFit) return fontSize;
  const render::FontList* fonts = fontFor(ui);
  render::TextRenderer* renderer = ui.textRenderer(fonts);
  if (!renderer) return fontSize;
  const Rect& r = rectTransform().rect();
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  if (fit_.revision == revision_ && fit_.font == fonts && fit_.width == r.width && fit_.height == r.height &&
      fit_.minSize == minSize && fit_.maxSize == maxSize && fit_.lineSpacing == lineSpacing && fit_.wrap == wrap)
    return fit_.size;
  // The largest whole size that fits, -1 when none does; below minSize nothing is tried.
  const int floorSize = static_cast<int>(std::ceil(minSize));
  auto largestFitting = [&](bool wrapLines) {
    int lo = floorSize, hi = static_cast<int>(std::floor(maxSize));
    int best = -1;
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      const float size = static_cast<float>(mid);
      const auto m = renderer->measure(text_, styleAt(size), wrapLines ? r.width : kUnbounded);
      // With vertical overflow the last line's spacing may hang below the box; a size that
      // splits a word does not fit (a smaller one may keep it whole).
      const float height = verticalOverflow == VerticalWrapMode::Overflow ? m.height - (lineSpacing - 1) * size : m.height;
      if (m.width <= r.width + kFitSlack && height <= r.height + kFitSlack && !m.brokeWord) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return best;
  };
  int best = largestFitting(wrap);
  // A short text is better a little smaller on its own lines than broken (a label of one
  // Japanese word would otherwise split between its characters).
  if (wrap && best >= 0) {
    const int unwrapped = largestFitting(false);
    if (unwrapped >= 0 && static_cast<float>(unwrapped) >= kKeepLinesShare * static_cast<float>(best)) best = unwrapped;
  }
  if (best < 0) best = floorSize;  // nothing fits: the smallest size allowed
  fit_ = {revision_, fonts, r.width, r.height, minSize, maxSize, lineSpacing, wrap, static_cast<float>(best)};
  return fit_.size;
}

void Text::draw(const GraphicDrawContext& ctx) {
  if (text_.empty()) return;
  render::TextRenderer* renderer = ctx.ui.textRenderer(fontFor(ctx.ui));
  if (!renderer) return;
  render::TextStyle style = styleAt(drawnSize(ctx.ui));
  style.color = displayColor();
  style.color.a *= ctx.alpha;
  if (style.color.a <= 0) return;
  const render::Rect box{0, 0, ctx.size.x, ctx.size.y};
  std::string_view shown = text_;
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    const auto m = renderer->measure(text_, style, style.wrap ? box.width : kUnbounded);
    if (m.height > box.height + kFitSlack) {
      const int fitting = static_cast<int>(std::floor((box.height + kFitSlack) / (style.size * style.lineHeight)));
      if (fitting <= 0) return;
      shown = shown.substr(0, renderer->lines()[static_cast<std::size_t>(fitting - 1)].end);
    }
  }
  renderer->draw(ctx.list, shown, box, style);
}

LayoutSizes Text::layoutSizes(int axis, UiSystem& ui) {
  const render::FontList* fonts = fontFor(ui);
  render::TextRenderer* renderer = ui.textRenderer(fonts);
  if (!renderer) return {};
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const float width = rectTransform().rect().width;
  if (measured_.revision != revision_ || measured_.font != fonts || measured_.size != fontSize ||
      measured_.width != width || measured_.lineSpacing != lineSpacing || measured_.wrap != wrap) {
    const render::TextStyle style = styleAt(fontSize);
    const float preferredWidth = renderer->measure(text_, style).width;
    // The height the text takes at the width it has now (wrapped lines make it taller).
    const float preferredHeight = renderer->measure(text_, style, wrap ? width : kUnbounded).height;
    measured_ = {revision_, fonts, fontSize, width, lineSpacing, wrap, preferredWidth, preferredHeight};
  }
  return {0, axis == 0 ? measured_.preferredWidth : measured_.preferredHeight, 0};
}

}  // namespace engine::ui
