#pragma once

#include "engine/ui/Screen.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiSystem;

// The layout pass of one root canvas: the canvas covers the screen at its scale factor; then,
// with the sizes of layout groups gathered children first, every active element is placed from
// the top down (fitters adjust an element's fields just before it is placed, a layout group
// drives its children's fields just before they are placed). It allocates nothing once the
// groups' child lists have grown to size.
class UiLayout {
 public:
  static void layoutCanvas(Canvas& canvas, const Screen& screen, UiSystem& ui);
  // Lays out one element and everything below it again, in its parent's last placement (a
  // scroll view moving its content between frames).
  static void relayout(RectTransform& rect, UiSystem& ui);

 private:
  static void gatherSizes(RectTransform& rect, UiSystem& ui);
  static void placeChildren(RectTransform& rect, UiSystem& ui);
  static void placeElement(RectTransform& rect, const RectTransform& parent, UiSystem& ui);
};

}  // namespace engine::ui
