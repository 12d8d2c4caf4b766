#pragma once
#include "engine/core/Component.h"

// Clips the elements below its node to its rectangle, in drawing and in pointer hit-tests (the
// viewport of a scroll view). Under rotation it clips to the rectangle's screen bounds.
namespace engine::ui {

class RectMask final : public Component {
  CP_COMPONENT(RectMask)
};

}  // namespace engine::ui
