#pragma once
#include "engine/core/Component.h"

// Measures the screen each frame before anything else: pixels, density, physical size,
// aspect and orientation, and whether it is small (a phone).
class ScreenManager : public engine::Component {
  CP_COMPONENT(ScreenManager)
 public:
  static constexpr int kFrameOrder = -9999;
  inline static ScreenManager* Instance = nullptr;

  float smallScreenMaxHeightInches = 2.9f;
  float defaultDpi = 92;
  bool requireDpiUpdate = true;
  float platformDpi = 0;
  float dpi = 0;
  float physicalHeight = 0, physicalWidth = 0;
  float orientationBasedZoom = 1;
  bool isPortrait = false;
  float aspect = 1;
  bool isSmall = false;

  void onEnable() override;
  void onDestroy() override;
  void update() override;
};
