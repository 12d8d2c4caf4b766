#pragma once
#include "engine/core/ObjectRegistry.h"
#include "game/ui/ActivationCondition.h"

namespace engine {
class AnimationController;
}

// Holds while the otter is pulling the dog (its animation is in one of the pulling states).
// The otter is looked up when this is enabled.
class ActivateIfPulling : public ActivationCondition {
  CP_COMPONENT(ActivateIfPulling)
 public:
  engine::Ref<engine::AnimationController> otter;

 protected:
  bool holds() override;
  void restart() override;
};
