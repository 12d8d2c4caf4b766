#pragma once

#include "engine/anim/AnimationStateInfo.h"

namespace engine {

class AnimationController;

// A script attached to a state in the graph data. Each state carrying a hook class gets its
// own instance, created with the controller. Overriding onStateUpdate is what makes the
// controller call it every evaluation (hooks that do not override it cost nothing then).
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void onStateEnter(AnimationController& /*controller*/, const AnimationStateInfo& /*state*/, int /*layer*/) {}
  virtual void onStateExit(AnimationController& /*controller*/, const AnimationStateInfo& /*state*/, int /*layer*/) {}
  virtual void onStateUpdate(AnimationController& /*controller*/, const AnimationStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
