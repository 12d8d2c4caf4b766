#pragma once
#include "engine/core/Component.h"

// Silences every registered source each time its node is enabled.
class StopAllSoundsOnEnable : public engine::Component {
  CP_COMPONENT(StopAllSoundsOnEnable)
 public:
  void onEnable() override;
};
