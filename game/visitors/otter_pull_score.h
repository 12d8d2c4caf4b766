#pragma once
// The otter's pull score: every movement of the gauge, up or down, scores its travel, and a
// strong pull scores the gauge's height over time besides, ever faster as the count grows and
// the more the gauge is in overdrive. The count adds the smallest whole number not below it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class otter_controller;
class otter_gauge;

class otter_pull_score : public engine::Component {
  CP_COMPONENT(otter_pull_score)

 public:
  static constexpr int kFrameOrder = -8;

  // Never reset.
  double cumulativePullCount = 0;
  float prevGaugeValue = 0;

  // The factor of a strong pull at count `count`.
  static double strongFactor(std::int64_t count);

  void awake() override;
  void update() override;

 private:
  engine::Ref<otter_controller> otter_;
  engine::Ref<otter_gauge> gauge_;
};
