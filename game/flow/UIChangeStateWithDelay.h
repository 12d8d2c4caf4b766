#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Moves on to targetState a while after its node was shown, on real time (also while paused).
class UIChangeStateWithDelay : public engine::Component {
  CP_COMPONENT(UIChangeStateWithDelay)
 public:
  static constexpr int kFrameOrder = 2000;

  engine::Ref<engine::Node> targetState;
  float delay = 0.5f;
  float time = 0;

  void onEnable() override { time = 0; }
  void update() override;
};
