#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Hides `target` when this node goes away, so a panel it opened does not outlive it.
class UIDisableTargetOnDisable : public engine::Component {
  CP_COMPONENT(UIDisableTargetOnDisable)
 public:
  engine::Ref<engine::Node> target;
  void onDisable() override;
};
