/*
 * Sizes and places the elements of a canvas in two recursive passes. gatherSizes() works bottom
 * up, so a layout group computes its sizes after the groups nested in it. placeChildren() and
 * placeElement() then call each other top down, since an element is placed from its parent's
 * rectangle and transform. relayout() runs both passes on one subtree and relies on the parent
 * having been placed before.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {
void UiLayout::layoutCanvas(Canvas& canvas, const Screen& screen, UiSystem& ui) {
  RectTransform& root = RectTransform::require(canvas.node());
  const float s = canvas.effectiveScaleFactor();
  const float w = static_cast<float>(screen.screenWidth), h = static_cast<float>(screen.screenHeight);
  // The root is sized in canvas units and scaled back to pixels about the screen's centre: for
  // 1920 by 1080 at s = 2 it is 960 by 540, and its origin maps to pixel (960, 540).
  root.placeAsScreen({w / s, h / s}, Affine2{s, 0, 0, s, w * 0.5f, h * 0.5f});
  gatherSizes(root, ui);
  placeChildren(root, ui);
}

void UiLayout::relayout(RectTransform& rect, UiSystem& ui) {
  gatherSizes(rect, ui);
  Node* parent = rect.node().parent();
  RectTransform* parentRect = parent ? parent->getComponent<RectTransform>() : nullptr;
  if (parentRect)
    placeElement(rect, *parentRect, ui);
  else
    placeChildren(rect, ui);
}

void UiLayout::gatherSizes(RectTransform& rect, UiSystem& ui) {
  for (Node* child : rect.node().children()) {
    if (!child->activeInHierarchy()) continue;
    // A child without a RectTransform ends the descent, here and in placeChildren(), so elements
    // below it are not laid out.
    if (RectTransform* rt = child->getComponent<RectTransform>()) gatherSizes(*rt, ui);
  }
  if (LayoutGroup* group = live(rect.parts().layoutGroup)) group->computeSizes(ui);
}

void UiLayout::placeChildren(RectTransform& rect, UiSystem& ui) {
  if (LayoutGroup* group = live(rect.parts().layoutGroup)) group->arrange(rect, ui);
  for (Node* child : rect.node().children()) {
    if (!child->activeInHierarchy()) continue;
    if (RectTransform* rt = child->getComponent<RectTransform>()) placeElement(*rt, rect, ui);
  }
}

void UiLayout::placeElement(RectTransform& rect, const RectTransform& parent, UiSystem& ui) {
  const ElementParts& parts = rect.parts();
  const Vec2 parentSize = parent.rect().size();
  if (const ContentSizeFitter* f = live(parts.sizeFitter)) f->apply(rect, parentSize, ui);
  // Runs second, so it sees the fields as the size fitter left them; both must come before
  // place().
  if (const AspectRatioFitter* f = live(parts.aspectFitter)) f->apply(rect, parentSize);
  rect.place(parent.rect(), parent.localToScreen());
  placeChildren(rect, ui);
}

}  // namespace engine::ui
