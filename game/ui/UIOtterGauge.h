#pragma once
// The pull gauge on the play screen: it shows only while the otter is pulled, fills with the
// gauge's value up to the gauge's maximum, and pops up with a sound when a pull begins.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIOtterGauge : public engine::Component {
  CP_COMPONENT(UIOtterGauge)

 public:
  engine::Ref<engine::Node> fill;   // the rectangle that fills the gauge
  engine::Ref<engine::Node> otter;  // carries the otter's controller, gauge and rules
  // Carries the jitter (UINoise) that grows with the overdrive.
  engine::Ref<engine::Node> shake;
  bool prevPullState = false;

  void onEnable() override;
  void update() override;

 private:
  void show();
};
