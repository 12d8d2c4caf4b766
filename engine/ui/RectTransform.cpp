/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a map to the
 * screen. place does this inside a parent's rectangle, so the parent has to be placed first;
 * placeAsScreen does it for a root. The corner and bounds queries only read these stored results,
 * so they reflect field changes after the next placement.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine::ui {

RectTransform& RectTransform::require(Node& node) {
  if (RectTransform* rt = node.getComponent<RectTransform>()) return *rt;
  return node.addComponent<RectTransform>();
}

// Stores the revision with the parts, so that parts() searches again only once the registry's
// revision differs.
void RectTransform::findParts() const {
  parts_.find(node());
  partsRevision_ = registry()->revision();
}

void RectTransform::screenCorners(Vec2 (&corners)[4]) const {
  corners[0] = localToScreen_.apply({rect_.xMin(), rect_.yMin()});
  corners[1] = localToScreen_.apply({rect_.xMin(), rect_.yMax()});
  corners[2] = localToScreen_.apply({rect_.xMax(), rect_.yMax()});
  corners[3] = localToScreen_.apply({rect_.xMax(), rect_.yMin()});
}

Rect RectTransform::screenRect() const {
  Vec2 c[4];
  screenCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::fromMinMax(lo, hi);
}

// Anchors 0 and 1 in a parent 200 wide with sizeDelta.x -20 give 180; equal anchors give sizeDelta
// itself.
Vec2 RectTransform::sizeIn(Vec2 parent) const {
  return {parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Solves sizeIn for sizeDelta, using the parent size of the last placement.
void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
  if (axis == 0)
    sizeDelta.x = size - parentSize_.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize_.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::place(const Rect& parentRect, const Affine2& parentToScreen) {
  Node& n = node();
  // Someone moved the node since the last layout: carry the move into the anchored position.
  anchoredPosition.x += n.localPosition.x - writtenLocalPosition_.x;
  anchoredPosition.y += n.localPosition.y - writtenLocalPosition_.y;

  parentSize_ = parentRect.size();
  const Vec2 aMin{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
  const Vec2 aMax{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
  const Vec2 size = sizeIn(parentSize_);
  // The pivot sits at its own fraction between the two anchor points, then moves by
  // anchoredPosition.
  const Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                      aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

  n.localPosition.x = pivotPos.x;
  n.localPosition.y = pivotPos.y;
  // Must match what was just written to localPosition, or the next call would take this write for
  // an outside move and add it to anchoredPosition.
  writtenLocalPosition_ = pivotPos;
  // transitionScale enters only the map to the screen; rect_ and the node's localScale stay
  // untouched.
  const Vec2 scale{n.localScale.x * transitionScale, n.localScale.y * transitionScale};
  localToScreen_ = parentToScreen * Affine2::trs(pivotPos, n.localEulerAngles.z, scale);
}

// Centres the rectangle on the origin whatever the pivot, and overwrites the node's position,
// rotation and scale from the canvas map, keeping only the position's z.
void RectTransform::placeAsScreen(Vec2 canvasSize, const Affine2& canvasToScreen) {
  parentSize_ = canvasSize;
  rect_ = {-canvasSize.x * 0.5f, -canvasSize.y * 0.5f, canvasSize.x, canvasSize.y};
  localToScreen_ = canvasToScreen;
  Node& n = node();
  n.localPosition = {canvasToScreen.tx, canvasToScreen.ty, n.localPosition.z};
  n.localEulerAngles = {};
  n.localScale = {canvasToScreen.a, canvasToScreen.d, 1};
  writtenLocalPosition_ = {canvasToScreen.tx, canvasToScreen.ty};
}

}  // namespace engine::ui
