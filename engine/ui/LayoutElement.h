#pragma once
#include "engine/core/Component.h"

// Overrides the sizes a layout group reads from an element. A negative value leaves that size
// to the element's content. Only an enabled LayoutElement counts, ignoreLayout included.
namespace engine::ui {

class LayoutElement final : public Component {
  CP_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
