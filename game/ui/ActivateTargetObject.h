#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows `targetObject` exactly while the node's IsActive holds (after every condition on the
// node has had its say this frame).
class ActivateTargetObject : public engine::Component {
  CP_COMPONENT(ActivateTargetObject)
 public:
  static constexpr int kFrameOrder = 150;
  engine::Ref<engine::Node> targetObject;

  void onEnable() override { update(); }
  void update() override;
};
