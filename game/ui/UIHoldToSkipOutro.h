#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Holding the button through the long middle of the end film for holdDelay seconds jumps the
// film to skipEndFrame, where the film moves on to the score. Letting go starts over.
class UIHoldToSkipOutro : public engine::Component {
  CP_COMPONENT(UIHoldToSkipOutro)
 public:
  engine::Ref<engine::Node> videoObject;
  float holdProgress = 0;  // 0..1, read by the hold indicator
  float holdDelay = 2;
  std::int32_t skipStartFrame = 160;
  std::int32_t skipEndFrame = 1013;

  void onEnable() override;
  void update() override;
};
