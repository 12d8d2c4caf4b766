#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/records/AdvancedDebug.h"

namespace engine {
class Node;
}

// Paces frames for the battery where it matters: an iPhone runs at 30 frames a second, and at
// 120 while any node that needs smooth motion is shown; elsewhere the platform's own pacing
// (0).
class FrameRateManager : public engine::Component {
  CP_COMPONENT(FrameRateManager)
 public:
  inline static FrameRateManager* instance = nullptr;
  const AdvancedDebug Debug{"Frame Rate Manager", AdvancedDebug::Mode::RuntimeOnly};
  std::vector<engine::Node*> smoothObjects;
  std::int32_t targetFrameRate = 0;

  FrameRateManager() {
    instance = this;
    smoothObjects.reserve(16);  // a few shown at once: no allocation while they come and go
  }
  void update() override;
  void onDestroy() override;
};

// Asks for smooth motion while its node is shown.
class SmoothFramerateObject : public engine::Component {
  CP_COMPONENT(SmoothFramerateObject)
 public:
  void onEnable() override;
  void onDisable() override;
};
