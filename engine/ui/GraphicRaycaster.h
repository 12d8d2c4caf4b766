#pragma once
#include "engine/core/Component.h"

// Put beside a Canvas to let the pointer hit its elements; disable it (setEnabled(false)) to
// make the canvas ignore the pointer while it stays visible. A canvas without one is never hit.
namespace engine::ui {

class GraphicRaycaster final : public Component {
  CP_COMPONENT(GraphicRaycaster)
};

}  // namespace engine::ui
