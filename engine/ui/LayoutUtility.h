#pragma once
#include "engine/ui/LayoutSizes.h"

// The sizes a layout group reads from one child: its content (a nested layout group, a text)
// overridden by an enabled LayoutElement's non-negative values; preferred is never below min.
namespace engine::ui {

class RectTransform;
class UiSystem;

class LayoutUtility {
 public:
  static LayoutSizes sizes(const RectTransform& rect, int axis, UiSystem& ui);
  // Children with an enabled LayoutElement that ignores layout are left where they are.
  static bool ignoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
