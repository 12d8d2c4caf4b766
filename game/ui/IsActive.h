#pragma once
#include "engine/core/Component.h"

// The node's activation condition: reset to true first thing every frame, narrowed by every
// condition component on the node, then applied by the node's activators.
class IsActive final : public engine::Component {
  CP_COMPONENT(IsActive)
 public:
  static constexpr int kFrameOrder = -9999;

  bool Value = true;

  void onEnable() override { Value = true; }
  void update() override { Value = true; }
};
