#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The node's graphic is white while the condition (of `activationSource`, or of its own node)
// holds and black otherwise: a silhouette until something is earned.
class UIActiveToColor : public engine::Component {
  CP_COMPONENT(UIActiveToColor)
 public:
  static constexpr int kFrameOrder = 150;
  engine::Ref<engine::Node> activationSource;

  void onEnable() override { update(); }
  void update() override;
};
