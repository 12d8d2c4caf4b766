#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// When the condition of `activationSource` starts to hold, the node pops (a scale punch on
// unscaled time) with the unlock sound: once per start, not while it keeps holding.
class UIPunchIfActive : public engine::Component {
  CP_COMPONENT(UIPunchIfActive)
 public:
  static constexpr int kFrameOrder = 150;
  engine::Ref<engine::Node> activationSource;
  bool lastActive = false;

  void update() override;
};
