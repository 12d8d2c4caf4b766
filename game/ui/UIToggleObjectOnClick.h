#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Each click of the node's button shows `targetObject` if it was hidden and hides it if shown.
class UIToggleObjectOnClick : public engine::Component {
  CP_COMPONENT(UIToggleObjectOnClick)
 public:
  static constexpr int kFrameOrder = 100;
  engine::Ref<engine::Node> targetObject;
  void update() override;
};
