#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows the menu button only while no blocker holds the menu away (blockMenu). The ending
// blocks it from the end film to the reload: a restart from the pause menu then would close
// the session as unfinished and lose its finish.
class UIMenuButtonEnabler : public engine::Component {
  CP_COMPONENT(UIMenuButtonEnabler)
 public:
  engine::Ref<engine::Node> menuButton;

  void update() override;
};
