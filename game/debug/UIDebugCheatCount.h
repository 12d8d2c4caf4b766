#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A debug button that raises the session count by `count` from the next frame on; outside the
// game scene (no schedule) it does nothing.
class UIDebugCheatCount : public engine::Component {
  CP_COMPONENT(UIDebugCheatCount)
 public:
  std::int32_t count = 1;

  void update() override;
};
