#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Reports the session count whenever it enters a new band of the score scale, when it starts,
// and when the application is paused (the session may never come back).
class ScoreAnalytics : public engine::Component {
  CP_COMPONENT(ScoreAnalytics)
 public:
  std::int64_t lastSentScore = 0;

  void SendNow();

  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
};
