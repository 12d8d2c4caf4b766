#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class UIStartupLoadScene;

// The start-up screens' loading indicator until the widget effects bring the loading circle:
// an arc that turns on real time (the game is paused while loading) and fills with the
// start-up pass's progress.
class LoadingArc : public engine::Component {
  CP_COMPONENT(LoadingArc)
 public:
  engine::Ref<UIStartupLoadScene> source;
  float degreesPerSecond = 240;
  // The smallest part of the arc shown, so that it turns visibly before loading advances.
  float minimumFill = 0.15f;

  void update() override;
};
