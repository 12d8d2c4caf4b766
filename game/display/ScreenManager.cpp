/*
 * Derives the screen's measurements from the device info and publishes them through Instance for
 * the other display components.
 */
#include "game/display/ScreenManager.h"

#include "engine/core/World.h"
#include "engine/ui/Screen.h"

void ScreenManager::onEnable() {
  Instance = this;
  update();  // measured before the first frame, so nothing reads an unmeasured screen
}

void ScreenManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ScreenManager::update() {
  const engine::DeviceInfo& screen = engine::ui::screenOf(world());
  // The density is read once and kept until requireDpiUpdate is set again.
  if (requireDpiUpdate) {
    platformDpi = screen.dpi > 0 ? screen.dpi : defaultDpi;
    requireDpiUpdate = false;
  }
  dpi = platformDpi;
  const float width = float(screen.screenWidth), height = float(screen.screenHeight);
  physicalHeight = height / dpi;
  physicalWidth = width / dpi;
  aspect = height > 0 ? width / height : 1;
  isPortrait = aspect < 1;
  orientationBasedZoom = isPortrait ? aspect : 1;
  // A height of 1080 pixels at 400 dpi is 2.7 inches, which counts as small.
  isSmall = physicalHeight <= smallScreenMaxHeightInches;
}
