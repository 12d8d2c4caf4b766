#pragma once
#include "engine/core/Component.h"

// Pushes the five statistics every frame, counting the running session in the totals.
class StatsUpdater : public engine::Component {
  CP_COMPONENT(StatsUpdater)
 public:
  void update() override;
};
