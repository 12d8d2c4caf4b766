#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
  CP_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine::ui
