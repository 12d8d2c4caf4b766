#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Gives a menu's first button the keyboard selection when the menu is shown in keyboard mode,
// so arrows and Enter work at once. A stand-in until the selection rules of keyboard
// navigation (UISelectButton's) arrive; it does only this.
class SelectOnShow : public engine::Component {
  CP_COMPONENT(SelectOnShow)
 public:
  engine::Ref<engine::Node> first;

  void onEnable() override;
};
