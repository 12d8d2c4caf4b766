#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
  CP_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine::ui
