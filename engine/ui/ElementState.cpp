/*
 * Derives an element's drawing and hit-test state from the state above it: enter settles the
 * node's own, then forChildren narrows that for the level below.
 */
#include "engine/ui/ElementState.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool ElementState::enter(const Node& node, const ElementState& above, ElementState& out, RectTransform*& rect) {
  if (!node.activeInHierarchy()) return false;
  rect = node.getComponent<RectTransform>();
  if (!rect) return false;
  const ElementParts& parts = rect->parts();
  out = above;
  if (const Canvas* canvas = parts.canvas) {
    if (!canvas->isActiveAndEnabled()) return false;
    // A nested canvas replaces the inherited flag: without a live raycaster of its own it is not
    // hit, whatever the outer canvas has.
    out.hittable = live(parts.raycaster) != nullptr;
  }
  out.group = CanvasGroup::combine(node, parts, above.group);
  return true;
}

ElementState ElementState::forChildren(const RectTransform& rect) const {
  ElementState below = *this;
  if (live(rect.parts().mask)) {
    // The mask narrows only the copy for the children. The first mask sets the clip, and further
    // ones intersect with it.
    const Rect own = rect.screenRect();
    below.clip = clipped ? clip.intersect(own) : own;
    below.clipped = true;
  }
  return below;
}

}  // namespace engine::ui
