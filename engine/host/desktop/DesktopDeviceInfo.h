#pragma once
#include "engine/core/DeviceInfo.h"

namespace engine {

class DesktopWindow;
class ScreenLayout;

// Keeps the world's DeviceInfo true to the window and its display, and carries out what the
// game asks of the device.
class DesktopDeviceInfo {
 public:
  // Density the game assumes for a display that reports none.
  static constexpr float kFallbackDpi = 92;

  explicit DesktopDeviceInfo(DeviceInfo& info);
  const DeviceInfo& info() const { return info_; }

  // Before each frame.
  void update(const DesktopWindow& window, const ScreenLayout& layout);
  // After each frame, for the requests the frame may have made.
  void applyRequests();

 private:
  DeviceInfo& info_;
  bool screenSaverDisabled_ = false;
  bool cursorShown_ = true;
};

}  // namespace engine
