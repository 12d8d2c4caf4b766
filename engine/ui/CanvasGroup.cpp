#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine::ui {

CanvasGroup::State CanvasGroup::combine(const Node& node, State above) {
  State state = above;
  bool ignoreAbove = false;
  for (const auto& c : node.components()) {
    const CanvasGroup* group = componentCast<const CanvasGroup>(*c);
    if (!group || !group->isActiveAndEnabled()) continue;
    ignoreAbove = ignoreAbove || group->ignoreParentGroups;
  }
  if (ignoreAbove) state = {};
  for (const auto& c : node.components()) {
    const CanvasGroup* group = componentCast<const CanvasGroup>(*c);
    if (!group || !group->isActiveAndEnabled()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

CanvasGroup::State CanvasGroup::stateAt(const Node& node) {
  return combine(node, node.parent() ? stateAt(*node.parent()) : State{});
}

}  // namespace engine::ui
