#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps the element's rectangle at aspectRatio (width / height): one side follows the other,
// or the rectangle fits inside (FitInParent) or covers (EnvelopeParent) its parent, centred.
// The last two drive the anchors, anchored position and size delta.
namespace engine::ui {

class RectTransform;

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter final : public Component {
  CP_COMPONENT(AspectRatioFitter)
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  // A ratio of zero or less, or an absurd one, is kept within these.
  static constexpr float kMinRatio = 0.001f, kMaxRatio = 1000.0f;

  void awake() override;
  // Called by the layout pass before the rectangle is placed in a parent of parentSize.
  void apply(RectTransform& rect, Vec2 parentSize) const;
};

}  // namespace engine::ui
