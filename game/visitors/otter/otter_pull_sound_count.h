#pragma once
// Ticks of the rising count while the otter is pulled strongly: a higher tick whenever a
// higher digit of the count changes, and the plain tick at most every 0.05 s, so a count that
// races does not become a buzz.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class otter_controller;

class otter_pull_sound_count : public engine::Component {
  CP_COMPONENT(otter_pull_sound_count)

 public:
  static constexpr int kFrameOrder = -7;

  std::int64_t lastScore = 0;
  float lastSoundTime = 0;

  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::Ref<otter_controller> otter_;
};
