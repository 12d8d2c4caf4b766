#pragma once
#include "engine/core/DeviceInfo.h"

namespace engine {

class DesktopWindow;
class FrameLayout;

// Keeps the world's DeviceInfo true to the window and its display, and carries out what the
// game asks of the device.
class DesktopDeviceInfo {
 public:
  // Density the game assumes for a display that reports none.
  static constexpr float kFallbackDpi = 92;

  explicit DesktopDeviceInfo(DeviceInfo& info);

  // Before each frame. The screen is the frame the game draws into, so its density is the
  // display's scaled as the frame is to the window's pixels.
  void update(const DesktopWindow& window, const FrameLayout& layout);
  // After each frame, for the requests the frame may have made.
  void applyRequests();

 private:
  DeviceInfo& info_;
  bool screenSaverDisabled_ = false;
};

}  // namespace engine
