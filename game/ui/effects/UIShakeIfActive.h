#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The node's UIShake runs exactly while the condition of `activationSource` holds.
class UIShakeIfActive : public engine::Component {
  CP_COMPONENT(UIShakeIfActive)
 public:
  static constexpr int kFrameOrder = 150;
  engine::Ref<engine::Node> activationSource;

  void update() override;
};
