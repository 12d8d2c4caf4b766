#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
LayoutSizes LayoutUtility::sizes(Node& node, int axis, UiSystem& ui) {
  LayoutSizes s;
  if (LayoutGroup* group = liveComponent<LayoutGroup>(node)) s = group->computedSizes(axis);
  if (Graphic* graphic = liveComponent<Graphic>(node)) {
    const LayoutSizes g = graphic->layoutSizes(axis, ui);
    s = {std::max(s.min, g.min), std::max(s.preferred, g.preferred), std::max(s.flexible, g.flexible)};
  }
  if (LayoutElement* e = liveComponent<LayoutElement>(node)) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  s.preferred = std::max(s.min, s.preferred);
  return s;
}

bool LayoutUtility::ignoresLayout(const Node& node) {
  const LayoutElement* e = liveComponent<LayoutElement>(node);
  return e && e->ignoreLayout;
}

}  // namespace engine::ui
