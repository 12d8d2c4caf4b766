#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ElementParts.h"
#include "engine/ui/Rect.h"

namespace engine {
class Node;
}

// Where an interface element sits: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent rectangle that the element's edges follow), a pivot (the
// fraction of its own rectangle that the anchored position places, and that it rotates and
// scales about), an anchored position and a size delta (the size beyond the anchors' span).
// Rotation (about z) and scale come from the node's transform.
//
// The layout pass (UiLayout) computes the rectangle and the map to screen pixels (origin
// bottom left, y up) from these fields every frame. It also keeps the node's localPosition
// equal to the pivot's place in the parent's space, and a write to localPosition moves the
// anchored position by the same amount, so either can be used to move an element.
namespace engine::ui {

class RectTransform final : public Component {
  CP_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  // A visual grow or shrink on top of the node's scale, for selection transitions: it does not
  // change the layout, and transitions own it so effects that set localScale keep theirs.
  float transitionScale = 1;

  // The node's rect transform, added when missing (widgets call this when they wake).
  static RectTransform& require(Node& node);

  // Results of the last layout.
  // The rectangle in the element's own space: the pivot is the origin.
  const Rect& rect() const { return rect_; }
  const Affine2& localToScreen() const { return localToScreen_; }
  Vec2 screenToLocal(Vec2 screenPoint) const { return localToScreen_.inverse().apply(screenPoint); }
  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  void screenCorners(Vec2 (&corners)[4]) const;
  // The screen-space bounds of the rectangle (of its corners, when rotated).
  Rect screenRect() const;
  bool containsScreenPoint(Vec2 screenPoint) const { return rect_.contains(screenToLocal(screenPoint)); }
  // The size of the parent rectangle the last layout placed this one in.
  Vec2 parentSize() const { return parentSize_; }

  // Sets sizeDelta so the rectangle gets `size` along axis 0 (x) or 1 (y) with the current anchors.
  void setSizeWithCurrentAnchors(int axis, float size);
  // The size the fields give inside a parent rectangle of parentSize.
  Vec2 sizeIn(Vec2 parentSize) const;

  // The interface components of its node (see ElementParts). Inline: the walks ask for them
  // on every element every frame, and they are nearly always still current.
  const ElementParts& parts() const {
    if (partsRevision_ != registry()->revision()) findParts();
    return parts_;
  }

  // Called by the layout pass: places this rectangle in the parent's (rect, map to screen).
  void place(const Rect& parentRect, const Affine2& parentToScreen);
  // Called by the layout pass for a root canvas: the rectangle covers the screen.
  void placeAsScreen(Vec2 canvasSize, const Affine2& canvasToScreen);

 private:
  Rect rect_;
  Affine2 localToScreen_;
  Vec2 parentSize_;
  Vec2 writtenLocalPosition_;  // what the last layout left in node().localPosition
  void findParts() const;

  mutable ElementParts parts_;
  mutable std::uint64_t partsRevision_ = 0;  // the registry's revision parts_ was found at
};

}  // namespace engine::ui
