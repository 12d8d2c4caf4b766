#pragma once
// The pull's two loops: a straining hum that follows the gauge (louder and higher the further
// it is up) and a rubbery whine that follows the tension and climbs steeply with the overdrive.
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class otter_controller;
class otter_gauge;

class otter_pull_sound_root : public engine::Component {
  CP_COMPONENT(otter_pull_sound_root)

 public:
  static constexpr int kFrameOrder = -7;

  void awake() override;
  void update() override;

 private:
  engine::Ref<otter_controller> otter_;
  engine::Ref<otter_gauge> gauge_;
};
