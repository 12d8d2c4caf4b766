/*
 * Measures the group and then places its children, in two steps that share children_ and totals_.
 * computeSizes gathers the children and stores the group's own sizes for both axes; arrange
 * gathers them again and turns the group's actual size into positions and sizes. Along the
 * stacking axis arrange divides the space by the stored totals, so computeSizes has to run first
 * with the same children and settings. On the other axis each child is fitted by itself.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::awake() { RectTransform::require(node()); }

void LayoutGroup::collectChildren() {
  children_.clear();
  for (Node* child : node().children()) {
    if (!child->activeInHierarchy()) continue;
    RectTransform* rt = child->getComponent<RectTransform>();
    if (rt && !LayoutUtility::ignoresLayout(*rt)) children_.push_back(rt);
  }
}

// A child whose size is not controlled reports its own size as both min and preferred, so its cell
// never shrinks below it; forced expansion only lifts flexible to at least 1.
LayoutSizes LayoutGroup::childSizes(RectTransform& child, int axis, Vec2 groupSize, UiSystem& ui) const {
  LayoutSizes s;
  if (controls(axis)) {
    s = LayoutUtility::sizes(child, axis, ui);
  } else {
    const float own = along(child.sizeIn(groupSize), axis);
    s = {own, own, 0};
  }
  if (forceExpands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LayoutGroup::computeSizes(UiSystem& ui) {
  collectChildren();
  sizesAlong(0, ui);
  sizesAlong(1, ui);
}

void LayoutGroup::sizesAlong(int axis, UiSystem& ui) {
  const float pad = paddingAlong(axis);
  const bool across = vertical_ != (axis == 1);  // children sit side by side on the other axis
  const Vec2 groupSize = node().getComponent<RectTransform>()->rect().size();
  LayoutSizes total{pad, pad, 0};
  for (RectTransform* child : children_) {
    const LayoutSizes s = childSizes(*child, axis, groupSize, ui);
    if (across) {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop added spacing after each child, one too many: three children of preferred 20 with
  // spacing 5 and total padding 10 give 10 + 75 - 5 = 80.
  if (!across && !children_.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  totals_[axis] = total;
}

float LayoutGroup::startOffset(int axis, Vec2 size, float requiredWithoutPadding) const {
  const float required = requiredWithoutPadding + paddingAlong(axis);
  const float surplus = along(size, axis) - required;
  const float fraction = axis == 0 ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
  // With size 100, padding 10 on both sides, 40 of content and a fraction of 0.5, the surplus is
  // 40 and the start is 10 + 20 = 30.
  return (axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

namespace {
// Children are placed by their top-left anchor: pos runs right (x) or down (y) from the
// group's top-left corner.
void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  along(child.anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
  along(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  along(child.sizeDelta, axis) = size;
  // Anchored y grows upward, so moving down is negative: pos 10, size 40 and pivot.y 0.5 give -10
  // - 40 * 0.5 = -30.
  along(child.anchoredPosition, axis) =
      axis == 0 ? pos + size * child.pivot.x : -pos - size * (1 - child.pivot.y);
}
}  // namespace

void LayoutGroup::arrange(RectTransform& self, UiSystem& ui) {
  collectChildren();
  const Vec2 size = self.rect().size();
  arrangeAlong(0, size, ui);
  arrangeAlong(1, size, ui);
}

void LayoutGroup::arrangeAlong(int axis, Vec2 size, UiSystem& ui) {
  const float available = along(size, axis);
  const float fraction = axis == 0 ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
  const bool across = vertical_ != (axis == 1);
  if (across) {
    const float inner = available - paddingAlong(axis);
    for (RectTransform* child : children_) {
      const LayoutSizes s = childSizes(*child, axis, size, ui);
      const float own = along(child->sizeIn(size), axis);
      const float space = std::clamp(inner, s.min, s.flexible > 0 ? available : s.preferred);
      const float start = startOffset(axis, size, space);
      // An uncontrolled child is aligned inside its space. Unless it is flexible, space equals own
      // and startOffset alone does the aligning.
      if (controls(axis))
        setChildAlongAxis(*child, axis, start, space);
      else
        setChildAlongAxis(*child, axis, start + (space - own) * fraction, own);
    }
    return;
  }
  const LayoutSizes& total = totals_[axis];
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = available - total.preferred;
  if (surplus > 0) {
    // With no flexible size to divide by, the whole run of children shifts instead; padding is
    // taken out here because startOffset adds it back.
    if (total.flexible == 0)
      pos = startOffset(axis, size, total.preferred - paddingAlong(axis));
    else
      perFlexible = surplus / total.flexible;
  }
  float minToPreferred = 0;
  // Equal totals would divide by zero. Min 100, preferred 200 and 150 available give 0.5, so each
  // child gets halfway from its min to its preferred size.
  if (total.min != total.preferred) minToPreferred = std::clamp((available - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : children_) {
    const LayoutSizes s = childSizes(*child, axis, size, ui);
    const float cell = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
    if (controls(axis)) {
      setChildAlongAxis(*child, axis, pos, cell);
    } else {
      const float own = along(child->sizeIn(size), axis);
      setChildAlongAxis(*child, axis, pos + (cell - own) * fraction, own);
    }
    // Steps by the cell, not by the child's own size, so a child smaller than its cell leaves the
    // following ones in place.
    pos += cell + spacing;
  }
}

}  // namespace engine::ui
