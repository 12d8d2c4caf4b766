#pragma once
#include "engine/core/Component.h"

// Keeps the screen awake while a film plays (nobody touches the screen during one) and leaves
// the system's own sleep setting otherwise.
class SleepManager : public engine::Component {
  CP_COMPONENT(SleepManager)
 public:
  void update() override;
};
