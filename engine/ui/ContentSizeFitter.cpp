/*
 * Writes the size delta that gives the element its content's size, on the axes that ask for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::awake() { RectTransform::require(node()); }

void ContentSizeFitter::apply(RectTransform& rt, Vec2 parent, UiSystem& ui) const {
  for (int axis = 0; axis < 2; ++axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    const LayoutSizes s = LayoutUtility::sizes(rt, axis, ui);
    const float size = mode == FitMode::MinSize ? s.min : s.preferred;
    // The anchors already span part of the parent, so only the rest goes in: parent 400, anchors
    // 0.25 to 0.75, size 250 gives 250 - 200 = 50.
    if (axis == 0)
      rt.sizeDelta.x = size - parent.x * (rt.anchorMax.x - rt.anchorMin.x);
    else
      rt.sizeDelta.y = size - parent.y * (rt.anchorMax.y - rt.anchorMin.y);
  }
}

}  // namespace engine::ui
