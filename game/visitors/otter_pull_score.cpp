/*
 * Adds to a fractional total each frame from the gauge's interpolated value and the otter's
 * strong-pull flag and overdrive; otter_controller reads that total to unlock the strong pull.
 */
#include "game/visitors/otter_pull_score.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/records/GameSession.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter_controller.h"

// Tested from the highest band down, so the first match wins: 10,000 gives 10, 9,999 gives 2.5 and
// 999 gives 0.4.
double otter_pull_score::strongFactor(std::int64_t count) {
  if (count > 99'999'999) return 10000;
  if (count > 9'999'999) return 5000;
  if (count > 999'999) return 1000;
  if (count > 99'999) return 100;
  if (count > 9'999) return 10;
  if (count >= 1000) return 2.5;
  return 0.4;
}

void otter_pull_score::awake() {
  otter_ = node().getComponent<otter_controller>();
  gauge_ = node().getComponent<otter_gauge>();
}

void otter_pull_score::update() {
  const otter_gauge* gauge = gauge_.get();
  if (!gauge) return;
  const float value = gauge->value();
  if (const otter_controller* otter = otter_.get(); otter && otter->isPullingStrongly) {
    const double a = strongFactor(GameSession::currentScore());
    // At count 5,000, value 100 and overdrive 0.5 this adds 100 * (2.5 * 0.5 + 0.3) = 155 per
    // second.
    cumulativePullCount += static_cast<double>(world().time().deltaTime) * value * (a * otter->overdrive + 0.3);
  }
  cumulativePullCount += std::fabs(value - prevGaugeValue);
  prevGaugeValue = value;
}
