#pragma once
#include "engine/core/Node.h"

namespace engine::ui {

// The node's component of type T if it is enabled on an active node, else null: the
// interface only takes part what is live.
template <class T>
T* liveComponent(const Node& node) {
  T* c = node.getComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace engine::ui
