#pragma once
// How a visitor reaches the scene around it: other nodes, their components and controllers.
// Each reads null or does nothing when the node or the component is missing, so a visitor
// placed in a smaller world (a test's) carries on with what is there.
#include <initializer_list>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "game/play/FindOnNode.h"
#include "game/visitors/StateNames.h"

namespace visitor_links {

inline bool isActive(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.get();
  return n && n->activeInHierarchy();
}

inline void setActive(const engine::Ref<engine::Node>& node, bool active) {
  if (engine::Node* n = node.get()) n->setActive(active);
}

// Switches the component T of `node` on or off (the way the schedule hands the button and
// the melt counter over).
template <class T>
void setEnabledOn(const engine::Ref<engine::Node>& node, bool enabled) {
  if (T* component = componentOf<T>(node)) component->setEnabled(enabled);
}

inline engine::AnimationController* controllerOf(const engine::Ref<engine::Node>& node) {
  return componentOf<engine::AnimationController>(node);
}

// Plays `state` from its start (default layer and start time).
inline void play(const engine::Ref<engine::AnimationController>& controller, std::string_view state) {
  if (engine::AnimationController* c = controller.get()) c->play(state);
}

// Whether `state` is one of `names`, written in place.
inline bool isAnyOf(std::string_view state, std::initializer_list<std::string_view> names) {
  return state_names::isAny({names.begin(), names.size()}, state);
}

}  // namespace visitor_links
