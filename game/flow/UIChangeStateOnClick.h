#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A button that opens targetState when its node's click flag (UIButtonState) is raised.
class UIChangeStateOnClick : public engine::Component {
  CP_COMPONENT(UIChangeStateOnClick)
 public:
  static constexpr int kFrameOrder = 2000;

  engine::Ref<engine::Node> targetState;

  void update() override;
};
