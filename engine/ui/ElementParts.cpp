/*
 * Collects a node's interface components in a single walk, starting from empty pointers so that
 * nothing from an earlier search survives.
 */
#include "engine/ui/ElementParts.h"

#include "engine/core/Node.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {
template <class T>
void keepFirst(T*& part, Component& c) {
  if (!part) part = componentCast<T>(c);
}
}  // namespace

void ElementParts::find(const Node& node) {
  *this = {};
  for (const auto& owned : node.components()) {
    Component& c = *owned;
    // Skipping a destroyed component lets a later one of the same kind take its place; a disabled
    // one still fills the slot.
    if (c.isDestroyed()) continue;
    if (CanvasGroup* g = componentCast<CanvasGroup>(c)) {
      // A second group only raises the flag, which sends CanvasGroup::combine back to walking the
      // components.
      if (group)
        moreGroups = true;
      else
        group = g;
    }
    keepFirst(canvas, c);
    keepFirst(raycaster, c);
    keepFirst(mask, c);
    keepFirst(graphic, c);
    keepFirst(layoutGroup, c);
    keepFirst(layoutElement, c);
    keepFirst(sizeFitter, c);
    keepFirst(aspectFitter, c);
  }
}

}  // namespace engine::ui
