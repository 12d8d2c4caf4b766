#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Keeps exactly one of its child screens active. Anyone asks for a screen by setting
// targetState; the manager applies it in its next frame step, deactivating the old screen
// before activating the new one so that the old screen's reactions to being left come first.
class UIStateManager final : public engine::Component {
  CP_COMPONENT(UIStateManager)
 public:
  static constexpr int kFrameOrder = 2000;

  engine::Ref<engine::Node> currentState;
  engine::Ref<engine::Node> targetState;

  // The manager that request components address: the nearest at or above `node`.
  static UIStateManager* nearest(const engine::Node& node);
  // Sets the target of the nearest manager; false when there is none.
  static bool request(const engine::Node& from, engine::Node* screen);

  void awake() override;
  void update() override;
};
