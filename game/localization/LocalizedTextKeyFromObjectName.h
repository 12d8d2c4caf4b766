#pragma once
#include "engine/core/Component.h"

// Uses the node's name as its text key.
class LocalizedTextKeyFromObjectName : public engine::Component {
  CP_COMPONENT(LocalizedTextKeyFromObjectName)
 public:
  static constexpr int kFrameOrder = -100;

  void update() override;
};
