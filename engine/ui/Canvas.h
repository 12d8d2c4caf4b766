#pragma once
#include "engine/core/Component.h"

// The root of a tree of interface elements drawn over the screen. Root canvases cover the
// whole screen and are drawn in ascending sortOrder (equal orders in the order they were
// enabled); a canvas inside another one draws with its parent, in hierarchy order. Canvas
// units are screen pixels divided by scaleFactor, which the game's screen code sets.
// A disabled canvas hides its elements and takes no pointer input.
namespace engine::ui {

class Canvas final : public Component {
  CP_COMPONENT(Canvas)
 public:
  int sortOrder = 0;
  float scaleFactor = 1;

  // No canvas above it: it covers the screen and sorts by sortOrder.
  bool isRootCanvas() const;
  // scaleFactor as the layout uses it: never zero or negative.
  float effectiveScaleFactor() const { return scaleFactor > 0.0001f ? scaleFactor : 0.0001f; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine::ui
