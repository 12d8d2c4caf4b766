#pragma once
#include "engine/ui/LayoutSizes.h"

namespace engine {
class Node;
}

// The sizes a layout group reads from one child: its content (a nested layout group, a text)
// overridden by an enabled LayoutElement's non-negative values; preferred is never below min.
namespace engine::ui {

class UiSystem;

class LayoutUtility {
 public:
  static LayoutSizes sizes(Node& node, int axis, UiSystem& ui);
  // Children with an enabled LayoutElement that ignores layout are left where they are.
  static bool ignoresLayout(const Node& node);
};

}  // namespace engine::ui
