/*
 * Watches for the frame in which the screen goes from windowed to full screen and then stores a
 * request for the native size in the device info. It compares this frame's state with the one
 * remembered from the last.
 */
#include "game/display/ResolutionManager.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

namespace {
bool desktop(engine::RuntimePlatform p) {
  using P = engine::RuntimePlatform;
  return p == P::LinuxPlayer || p == P::LinuxEditor || p == P::WindowsPlayer || p == P::WindowsEditor ||
         p == P::OSXPlayer || p == P::OSXEditor;
}
}  // namespace

void ResolutionManager::start() {
  const auto* application = world().tryService<engine::Application>();
  if (!application || !desktop(application->platform())) {
    // Other platforms, or a world without an Application service, need no watching.
    setEnabled(false);
    return;
  }
  // Taken before the first update, so a game that starts in full screen is not treated as just
  // entering it.
  oldFullscreen = engine::ui::screenOf(world()).fullScreen;
  update();
}

void ResolutionManager::update() {
  engine::DeviceInfo& screen = engine::ui::screenOf(world());
  if (screen.fullScreen && !oldFullscreen &&
      (screen.nativeWidth != screen.screenWidth || screen.nativeHeight != screen.screenHeight)) {
    engine::PlatformLog::info("Switching to native resolution: " + std::to_string(screen.nativeWidth) + "x" +
                              std::to_string(screen.nativeHeight));
    screen.requestedFullScreenWidth = screen.nativeWidth;
    screen.requestedFullScreenHeight = screen.nativeHeight;
  }
  // Must come after the comparison above, or the change would never be seen.
  oldFullscreen = screen.fullScreen;
}
