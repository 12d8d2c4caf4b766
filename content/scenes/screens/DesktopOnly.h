#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows `target` only where the game behaves as a desktop (keyboard) platform: phones have
// no quit. Decided while running, because "-platform" may make a desktop build a phone.
class DesktopOnly : public engine::Component {
  CP_COMPONENT(DesktopOnly)
 public:
  engine::Ref<engine::Node> target;

  void onEnable() override { update(); }
  void update() override;
};
