#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The menu button shows exactly while the menu may open (not during a visitor's scene or a
// film that blocks it).
class UIMenuButtonEnabler : public engine::Component {
  CP_COMPONENT(UIMenuButtonEnabler)
 public:
  engine::Ref<engine::Node> menuButton;
  void update() override;
};
