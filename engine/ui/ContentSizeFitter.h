#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Sizes the element to its own content's min or preferred size (the sizes its layout group or
// text asks for), such as the content of a scroll view that grows with its list.
namespace engine::ui {

class RectTransform;
class UiSystem;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
  CP_COMPONENT(ContentSizeFitter)
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void awake() override;
  // Called by the layout pass before the rectangle is placed in a parent of parentSize.
  void apply(RectTransform& rect, Vec2 parentSize, UiSystem& ui) const;
};

}  // namespace engine::ui
