#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Beside a screen manager: remembers the in-game screen shown last.
class UIKeepTrackOfLastIngameScreen : public engine::Component {
  CP_COMPONENT(UIKeepTrackOfLastIngameScreen)
 public:
  static constexpr int kFrameOrder = 2100;

  engine::Ref<engine::Node> lastIngameScreen;

  void update() override;
};
