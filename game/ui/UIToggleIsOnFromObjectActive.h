#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A toggle that shows, when it appears, whether `targetObject` is shown.
class UIToggleIsOnFromObjectActive : public engine::Component {
  CP_COMPONENT(UIToggleIsOnFromObjectActive)
 public:
  engine::Ref<engine::Node> targetObject;
  void onEnable() override;
};
