#pragma once
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"

// Reaching the components of other scene nodes. Both read null when the node or the
// component is missing (the game scene always has them; a test world may not).

// The component T on the node `node` refers to.
template <class T>
T* componentOf(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.get();
  return n ? n->getComponent<T>() : nullptr;
}

// The component T on the active scene node named `nodeName`.
template <class T>
T* findOnNode(engine::World& world, std::string_view nodeName) {
  engine::Node* node = world.find(nodeName);
  return node ? node->getComponent<T>() : nullptr;
}
