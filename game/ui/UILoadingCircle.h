#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The loading circle: the node's image fills as far as the start-up pass of `loadingState`
// has come.
class UILoadingCircle : public engine::Component {
  CP_COMPONENT(UILoadingCircle)
 public:
  engine::Ref<engine::Node> loadingState;

  void onEnable() override { update(); }
  void update() override;
};
