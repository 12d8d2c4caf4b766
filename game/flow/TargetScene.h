#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Names the game-scene node that the switching component on the same node moves to.
class TargetScene : public engine::Component {
  CP_COMPONENT(TargetScene)
 public:
  engine::Ref<engine::Node> targetScene;
};
