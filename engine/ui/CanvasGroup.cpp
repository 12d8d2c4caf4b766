#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/ElementParts.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// `forEachLive(f)` calls f with each live group of one node. A group that ignores its parents
// drops what the groups above allow; then every group of the node narrows the rest.
template <class ForEachLive>
CanvasGroup::State combineGroups(CanvasGroup::State above, ForEachLive&& forEachLive) {
  bool ignoreAbove = false;
  forEachLive([&](const CanvasGroup& group) { ignoreAbove = ignoreAbove || group.ignoreParentGroups; });
  CanvasGroup::State state = ignoreAbove ? CanvasGroup::State{} : above;
  forEachLive([&](const CanvasGroup& group) {
    state.alpha *= group.alpha;
    state.interactable = state.interactable && group.interactable;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
  });
  return state;
}

CanvasGroup::State combineAll(const Node& node, CanvasGroup::State above) {
  return combineGroups(above, [&](auto&& f) {
    for (const auto& c : node.components())
      if (const CanvasGroup* group = componentCast<const CanvasGroup>(*c); group && group->isActiveAndEnabled())
        f(*group);
  });
}

}  // namespace

CanvasGroup::State CanvasGroup::combine(const Node& node, State above) {
  const RectTransform* rect = node.getComponent<RectTransform>();
  return rect ? combine(node, rect->parts(), above) : combineAll(node, above);
}

CanvasGroup::State CanvasGroup::combine(const Node& node, const ElementParts& parts, State above) {
  if (!parts.group) return above;
  if (parts.moreGroups) return combineAll(node, above);
  // The usual case: one group, known without a walk over the node's components.
  return combineGroups(above, [&](auto&& f) {
    if (parts.group->isActiveAndEnabled()) f(*parts.group);
  });
}

CanvasGroup::State CanvasGroup::stateAt(const Node& node) {
  return combine(node, node.parent() ? stateAt(*node.parent()) : State{});
}

}  // namespace engine::ui
