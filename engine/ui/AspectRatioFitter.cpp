/*
 * Derives one side of a rect from the other by a clamped width-to-height ratio, or stretches the
 * rect over its parent and then corrects one side.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::awake() { RectTransform::require(node()); }

void AspectRatioFitter::apply(RectTransform& rt, Vec2 parent) const {
  const float ratio = std::clamp(aspectRatio, kMinRatio, kMaxRatio);
  const Vec2 size = rt.sizeIn(parent);
  switch (aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      // sizeDelta adds to the span between the anchors, so that span comes off: width 200, ratio 2
      // and anchors spanning a 300-high parent give 100 - 300 = -200.
      rt.sizeDelta.y = size.x / ratio - parent.y * (rt.anchorMax.y - rt.anchorMin.y);
      return;
    case AspectMode::HeightControlsWidth:
      rt.sizeDelta.x = size.y * ratio - parent.x * (rt.anchorMax.x - rt.anchorMin.x);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      rt.anchorMin = {0, 0};
      rt.anchorMax = {1, 1};
      rt.anchoredPosition = {};
      rt.sizeDelta = {};
      // A parent wider than the ratio: fitting keeps its height, enveloping its width.
      const bool parentWider = parent.y * ratio < parent.x;
      // With ratio 2 in a 400x100 parent, fitting sets x to -200 (200x100) and enveloping sets y
      // to 100 (400x200).
      if (parentWider != (aspectMode == AspectMode::FitInParent))
        rt.sizeDelta.y = parent.x / ratio - parent.y;
      else
        rt.sizeDelta.x = parent.y * ratio - parent.x;
      return;
    }
  }
}

}  // namespace engine::ui
