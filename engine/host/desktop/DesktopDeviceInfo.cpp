/*
 * Copies window and display facts into a shared DeviceInfo before a frame, and afterwards passes
 * the cursor and sleep settings found there to SDL. Memory is read once, at construction.
 */
#include "engine/host/desktop/DesktopDeviceInfo.h"

#include <SDL.h>
#include <unistd.h>

#include "engine/host/desktop/DesktopWindow.h"
#include "engine/host/common/ScreenLayout.h"

namespace engine {
namespace {

std::int64_t systemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return DeviceInfo{}.systemMemoryMegabytes;
  // Widening before the multiplication keeps the byte count from overflowing a 32-bit long:
  // 2097152 pages of 4096 bytes give 8192.
  return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(DeviceInfo& info) : info_(info) {
  info_.systemMemoryMegabytes = systemMemoryMegabytes();
}

void DesktopDeviceInfo::update(const DesktopWindow& window, const ScreenLayout& layout) {
  info_.screenWidth = layout.screenWidth();
  info_.screenHeight = layout.screenHeight();
  info_.fullScreen = window.fullScreen();

  const int display = window.displayIndex();
  float dpi = 0;
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = kFallbackDpi;
  info_.dpi = dpi;

  SDL_DisplayMode mode{};
  // If the query fails, the native size already in info_ stays.
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    info_.nativeWidth = mode.w;
    info_.nativeHeight = mode.h;
  }
}

void DesktopDeviceInfo::applyRequests() {
  // The last applied state is remembered, so SDL is called only on a change.
  if (info_.cursorVisible != cursorShown_) {
    cursorShown_ = info_.cursorVisible;
    SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  if (info_.neverSleep == screenSaverDisabled_) return;
  screenSaverDisabled_ = info_.neverSleep;
  if (screenSaverDisabled_)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
