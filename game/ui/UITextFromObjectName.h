#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows a node's name (its own when nameObject is unset or gone).
class UITextFromObjectName : public engine::Component {
  CP_COMPONENT(UITextFromObjectName)
 public:
  engine::Ref<engine::Node> nameObject;

  void update() override;
};
