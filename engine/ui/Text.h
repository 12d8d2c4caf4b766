#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::render {
class FontList;
}

// A UTF-8 text set in the element's rectangle. `font` is the font list of the render module's
// text API (null: the interface's default font). Lines wrap at the rectangle's width unless
// horizontalOverflow is Overflow; lines that do not fit the height are dropped unless
// verticalOverflow is Overflow. With bestFit the size is the largest whole size from
// minSize to maxSize at which the text fits.
namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
  CP_COMPONENT(Text)
 public:
  const render::FontList* font = nullptr;
  float fontSize = 32;
  float lineSpacing = 1.25f;  // distance between baselines in multiples of the size
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  float minSize = 10, maxSize = 40;

  Text();
  const std::string& text() const { return text_; }
  // Keeps the string's storage, so setting the same or a shorter text every frame is free.
  void setText(std::string_view text);

  // The size the text is drawn at: fontSize, or the best fit for the current rectangle.
  float drawnSize(UiSystem& ui);

  void draw(const GraphicDrawContext& context) override;
  LayoutSizes layoutSizes(int axis, UiSystem& ui) override;

 private:
  render::TextStyle styleAt(float size) const;
  const render::FontList* fontFor(UiSystem& ui) const;

  std::string text_;
  std::uint64_t revision_ = 1;
  struct FitCache {
    std::uint64_t revision = 0;
    const render::FontList* font = nullptr;
    float width = -1, height = -1, minSize = 0, maxSize = 0, lineSpacing = 0;
    bool wrap = false;
    float size = 0;
  } fit_;
  struct MeasureCache {
    std::uint64_t revision = 0;
    const render::FontList* font = nullptr;
    float size = 0, width = -1, lineSpacing = 0;
    bool wrap = false;
    float preferredWidth = 0, preferredHeight = 0;
  } measured_;
};

}  // namespace engine::ui
