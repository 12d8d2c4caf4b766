#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Starts the ending once the session has reached it and the game runs: shows the end film
// and stops the melt counter, once per load of the game scene. Others find the end film
// through the first EndVideo of their scene.
class EndVideo : public engine::Component {
  CP_COMPONENT(EndVideo)
 public:
  static constexpr int kFrameOrder = 3002;

  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::Node> endVideoObject;
  bool displayed = false;

  // The first EndVideo of `node`'s scene, active or not; null when it has none.
  static EndVideo* firstInSceneOf(const engine::Node& node);

  void update() override;
};
