/*
 * Feeds a platform test into the node's IsActive; the base class calls holds() on enable and again
 * every frame.
 */
#pragma once
#include <vector>
#include "engine/core/RuntimePlatform.h"
#include "game/ui/ActivationCondition.h"

// Holds on the listed platforms only.
class ActivateOnPlatforms : public ActivationCondition {
  CP_COMPONENT(ActivateOnPlatforms)
 public:
  std::vector<engine::RuntimePlatform> platforms;

 protected:
  bool holds() override;
};
