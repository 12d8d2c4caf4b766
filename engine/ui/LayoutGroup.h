#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextAnchor.h"

// Lines up the active children of its node (those with a rect transform that do not ignore
// layout) one after another, top to bottom (vertical) or left to right (horizontal), inside
// the padding and with `spacing` between them. It drives their anchors (to its top-left
// corner), anchored positions and, where it controls the child size, their sizes: then each
// child gets between its min and preferred size as space allows, plus its share of what is
// left by flexible size. Children it does not size keep their own size and are placed by
// childAlignment within their cell.
namespace engine::ui {

class RectTransform;
class UiSystem;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void awake() override;

  // Called by the layout pass, children first: the group's own min, preferred and flexible size.
  void computeSizes(UiSystem& ui);
  LayoutSizes computedSizes(int axis) const { return totals_[axis]; }
  // Called by the layout pass once the group's own rectangle is known: places the children.
  void arrange(RectTransform& self, UiSystem& ui);

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void collectChildren();
  LayoutSizes childSizes(RectTransform& child, int axis, Vec2 groupSize, UiSystem& ui) const;
  void sizesAlong(int axis, UiSystem& ui);
  void arrangeAlong(int axis, Vec2 size, UiSystem& ui);
  float startOffset(int axis, Vec2 size, float requiredWithoutPadding) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool forceExpands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float paddingAlong(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }

  bool vertical_;
  LayoutSizes totals_[2];
  std::vector<RectTransform*> children_;  // reused every pass
};

}  // namespace engine::ui
