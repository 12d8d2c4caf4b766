#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows the dog's face exactly while the node's screen manager shows a screen tagged with
// UIMenuShowDogfaceTag.
class UIShowDogFaceIfUIStateIsTagged : public engine::Component {
  CP_COMPONENT(UIShowDogFaceIfUIStateIsTagged)
 public:
  engine::Ref<engine::Node> dogFaceObject;
  void update() override;
};
