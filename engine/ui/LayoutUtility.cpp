/*
 * Merges what a child's live layout group, graphic and layout element ask for into one set of
 * sizes, with the layout element applied last so that it has the final word.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/LiveComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
LayoutSizes LayoutUtility::sizes(const RectTransform& rect, int axis, UiSystem& ui) {
  const ElementParts& parts = rect.parts();
  LayoutSizes s;
  // Reads the totals stored by the nested group's computeSizes, which must therefore run before
  // its parent's.
  if (LayoutGroup* group = live(parts.layoutGroup)) s = group->computedSizes(axis);
  if (Graphic* graphic = live(parts.graphic)) {
    const LayoutSizes g = graphic->layoutSizes(axis, ui);
    s = {std::max(s.min, g.min), std::max(s.preferred, g.preferred), std::max(s.flexible, g.flexible)};
  }
  if (LayoutElement* e = live(parts.layoutElement)) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  // An override can raise min alone: content preferring 30 with a minWidth of 50 and a negative
  // preferredWidth ends up preferring 50.
  s.preferred = std::max(s.min, s.preferred);
  return s;
}

bool LayoutUtility::ignoresLayout(const RectTransform& rect) {
  const LayoutElement* e = live(rect.parts().layoutElement);
  return e && e->ignoreLayout;
}

}  // namespace engine::ui
