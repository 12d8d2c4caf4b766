#pragma once
#include "engine/core/Node.h"

namespace engine::ui {

// The component if it is enabled on an active node, else null: the interface only takes part
// what is live.
template <class T>
T* live(T* component) {
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

// The node's component of type T if it is live, else null.
template <class T>
T* liveComponent(const Node& node) {
  return live(node.getComponent<T>());
}

}  // namespace engine::ui
