/*
 * Lists the elements under a screen point by walking the root canvases from last to first. visit()
 * carries the inherited clip and group state down the tree and appends a node only after its
 * children, which puts the topmost hit at the front.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementState.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// The reverse of drawing order: later siblings and children first, then the node itself.
void visit(Node& node, const ElementState& above, Vec2 p, std::vector<Node*>& results) {
  ElementState state;
  RectTransform* rect = nullptr;
  if (!ElementState::enter(node, above, state, rect)) return;
  const ElementState below = state.forChildren(*rect);
  // A point outside the children's clip skips the whole subtree, but the node itself is still
  // tested below, against the clip it inherited.
  if (!below.clipped || below.clip.contains(p)) {
    const auto& children = node.children();
    for (std::size_t i = children.size(); i-- > 0;) visit(*children[i], below, p, results);
  }
  // Rules out this node only; its children have already been visited with their own state.
  if (!state.hittable || !state.group.blocksRaycasts) return;
  if (state.clipped && !state.clip.contains(p)) return;
  const Graphic* graphic = live(rect->parts().graphic);
  if (graphic && graphic->raycastTarget && rect->containsScreenPoint(p)) results.push_back(&node);
}

}  // namespace

void UiRaycaster::raycastAll(World& world, Vec2 p, std::vector<Node*>& results) {
  results.clear();
  const auto& canvases = UiSystem::of(world).rootCanvases();
  for (std::size_t i = canvases.size(); i-- > 0;) visit(canvases[i]->node(), ElementState{}, p, results);
}

}  // namespace engine::ui
