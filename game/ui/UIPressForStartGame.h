#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The title screen's "press to start": releasing the button opens targetState through the
// screen manager above.
class UIPressForStartGame : public engine::Component {
  CP_COMPONENT(UIPressForStartGame)
 public:
  engine::Ref<engine::Node> targetState;

  void update() override;
};
