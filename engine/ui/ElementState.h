#pragma once
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {
class Node;
}

// What the nodes above an element decide for it, as drawing and hit-testing walk a canvas:
// the canvas groups' alpha and flags, whether its canvas takes pointer input, and the clip of
// the masks above it (screen pixels). One home for these rules, so what is drawn and what the
// pointer hits never disagree.
namespace engine::ui {

class RectTransform;

struct ElementState {
  CanvasGroup::State group;
  bool hittable = false;  // under a canvas with a live GraphicRaycaster
  bool clipped = false;
  Rect clip;

  // The state of `node` below `above`, and its rect transform. False when the node and its
  // subtree take no part: inactive, not an interface element, or under a disabled canvas.
  static bool enter(const Node& node, const ElementState& above, ElementState& out, RectTransform*& rect);
  // The state its children start from: narrowed by the node's mask, if it has one.
  ElementState forChildren(const RectTransform& rect) const;
  // False when a mask hides all of `screenRect`.
  bool mayShow(const Rect& screenRect) const { return !clipped || clip.overlaps(screenRect); }
};

}  // namespace engine::ui
