#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Shows and hides the debug menu when the hidden gesture is held for more than 5 s of unscaled
// time: on a keyboard the chord Shift + D, on a touch screen three fingers at once. One hold
// toggles once; the gesture must be let go before it can toggle again.
class UIToggleDebugMenu : public engine::Component {
  CP_COMPONENT(UIToggleDebugMenu)
 public:
  static constexpr float kHoldSeconds = 5;
  static constexpr int kFingers = 3;
  engine::Ref<engine::Node> targetObject;
  float timeSincePressed = 0;
  bool waitForReset = false;

  void awake() override;
  void update() override;

 private:
  bool gestureHeld() const;
};
