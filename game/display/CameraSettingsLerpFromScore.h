#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Blends the framing by the session count: the start framing at startScore, the end framing at
// endScore and above.
class CameraSettingsLerpFromScore : public engine::Component {
  CP_COMPONENT(CameraSettingsLerpFromScore)
 public:
  std::int32_t startScore = 0;
  std::int32_t endScore = 200;

  void update() override;
};
