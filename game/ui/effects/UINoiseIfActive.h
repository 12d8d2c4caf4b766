#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Fades the node's UINoise in while the condition of `activationSource` holds (over fadeInTime)
// and out when it stops (over fadeOutTime), on unscaled time.
class UINoiseIfActive : public engine::Component {
  CP_COMPONENT(UINoiseIfActive)
 public:
  static constexpr int kFrameOrder = 150;
  float fadeInTime = 3;
  float fadeOutTime = 0.3f;
  engine::Ref<engine::Node> activationSource;

  void update() override;
};
