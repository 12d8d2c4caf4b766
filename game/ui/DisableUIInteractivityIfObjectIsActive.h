#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// While `target` (a dialog) is open the menu on this node neither keeps a selection nor takes
// input: its UISelectButton is off and its canvas group not interactable.
class DisableUIInteractivityIfObjectIsActive : public engine::Component {
  CP_COMPONENT(DisableUIInteractivityIfObjectIsActive)
 public:
  static constexpr int kFrameOrder = 150;
  engine::Ref<engine::Node> target;
  void update() override;
};
