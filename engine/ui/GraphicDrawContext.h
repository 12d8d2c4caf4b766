#pragma once
#include "engine/core/Math.h"

namespace engine::render {
class DrawList;
}

// What a widget gets when it is drawn. The draw list's transform maps the widget's drawing
// space onto the screen: origin at the top-left corner of its rectangle, x right, y down, in
// the widget's own units, so the rectangle is (0, 0, size.x, size.y).
namespace engine::ui {

class UiSystem;

struct GraphicDrawContext {
  render::DrawList& list;
  Vec2 size;
  float alpha;  // of the canvas groups above the widget; multiply it into what is drawn
  UiSystem& ui;
};

}  // namespace engine::ui
