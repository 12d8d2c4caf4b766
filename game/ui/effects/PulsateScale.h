#pragma once
#include "engine/core/Component.h"

// A steady breathing of size between minScale and maxScale at `frequency` Hz of unscaled time,
// applied after every frame update so it has the last word on the node's scale.
class PulsateScale : public engine::Component {
  CP_COMPONENT(PulsateScale)
 public:
  float frequency = 2;
  float minScale = 1.2f;
  float maxScale = 1.3f;
  float time = 0;

  void onEnable() override { time = 0; }
  void lateUpdate() override;
  void onDisable() override;
};
