/*
 * Draws the root canvases into a draw list after running the layout. drawNode() walks each tree
 * depth first, drawing a node's own graphic before its children so that children and later
 * siblings cover it, and passes the inherited clip and alpha down in an ElementState. Each
 * transform or clip pushed is popped once its part is drawn, which keeps the list's stacks
 * balanced.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementState.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

render::Transform2D toTransform(const Affine2& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

render::Rect toListRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

void drawGraphic(Graphic& graphic, const RectTransform& rect, const ElementState& state, render::DrawList& list,
                 UiSystem& ui) {
  if (state.group.alpha <= 0 || !state.mayShow(rect.screenRect())) return;
  // For a rectangle from (-50, -20) to (50, 20), the widget's (0, 0) lands on (-50, 20) and its
  // (100, 40) on (50, -20).
  const Rect& r = rect.rect();
  // The widget draws from its top-left corner with y down; the list's base maps screen y up.
  list.pushTransform(toTransform(rect.localToScreen()) * render::Transform2D::translation(r.xMin(), r.yMax()) *
                     render::Transform2D::scaling(1, -1));
  graphic.draw({list, r.size(), state.group.alpha, ui});
  list.popTransform();
}

void drawNode(const Node& node, const ElementState& above, render::DrawList& list, UiSystem& ui) {
  ElementState state;
  RectTransform* rect = nullptr;
  if (!ElementState::enter(node, above, state, rect)) return;
  if (Graphic* graphic = live(rect->parts().graphic)) drawGraphic(*graphic, *rect, state, list, ui);
  const ElementState below = state.forChildren(*rect);
  if (below.clipped) {
    // An empty clip would hide all the children; returning is balanced here because nothing has
    // been pushed yet.
    if (below.clip.width <= 0 || below.clip.height <= 0) return;
    list.pushClipRect(toListRect(below.clip));
  }
  for (const Node* child : node.children()) drawNode(*child, below, list, ui);
  if (below.clipped) list.popClipRect();
}

}  // namespace

void UiRenderer::draw(World& world, render::DrawList& list) {
  UiSystem& ui = UiSystem::of(world);
  ui.layout();
  const float height = static_cast<float>(screenOf(world).screenHeight);
  // Flips y for everything below: at a height of 1080, y = 0 at the bottom becomes 1080, and y =
  // 1080 becomes 0.
  list.pushTransform(render::Transform2D{1, 0, 0, -1, 0, height});
  for (Canvas* canvas : ui.rootCanvases()) drawNode(canvas->node(), ElementState{}, list, ui);
  list.popTransform();
}

}  // namespace engine::ui
