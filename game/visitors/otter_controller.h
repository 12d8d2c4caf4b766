#pragma once
// The otter's slap and pull data. Its rules (slapping, pulling, the overdrive) are still to
// come; the node draws nothing yet. The count hooks add the slaps to `slapCount`.
#include <cstdint>

#include "engine/core/Component.h"

class otter_controller : public engine::Component {
  CP_COMPONENT(otter_controller)

 public:
  // Before every component at order 0, so the schedule counts this frame's slaps and pulls.
  static constexpr int kFrameOrder = -10;

  float maxPullForce = 3000;
  std::int32_t pullStartCount = 0;
  std::int32_t pullEndTargetCount = 120;
  std::int32_t overdrivePositiveValue = 110;
  std::int32_t pullTargetCountFirst = 90;
  std::int32_t targetForStrongPull = 50;
  float overdrive = 0;
  std::int32_t startSpeedupScore = 1000;
  float tension = 0;
  // Part of the count; never reset.
  std::int32_t slapCount = 0;
  bool isPullingStrongly = false;
  bool strongUnlocked = false;
  float timer_slap = 0;
};
