#include "engine/host/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/host/desktop/WindowSize.h"
#include "engine/render/Framebuffer.h"

namespace engine {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

DesktopWindow::~DesktopWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // The window is the last of the host's SDL parts to go; SDL_Quit also ends what SDL
  // started on its own behalf (its session bus connection).
  if (video_) SDL_Quit();
}

bool DesktopWindow::open(std::string& error) {
  // Without a display server SDL falls back to drivers that open windows nobody sees. A user
  // who names a driver gets it.
  const bool driverNamed = isSet("SDL_VIDEODRIVER");
#if defined(__unix__) && !defined(__APPLE__)
  if (!driverNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  // SDL keeps the screen awake by default; the game asks for that only while a film plays.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A frame smaller than the window is scaled up smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  video_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverNamed && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error = std::string("SDL found only its ") + driver + " video driver";
    return false;
  }

  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  const WindowSize size = initialWindowSize({usable.w, usable.h});
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return true;
}

ScreenLayout DesktopWindow::layout() const {
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight) != 0) {
    drawableWidth = windowWidth;
    drawableHeight = windowHeight;
  }
  return ScreenLayout(windowWidth, windowHeight, drawableWidth, drawableHeight);
}

bool DesktopWindow::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool DesktopWindow::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void DesktopWindow::toggleFullScreen() {
  const bool leaving = fullScreen();
  if (!leaving) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    PlatformLog::warning(std::string("cannot switch full screen: ") + SDL_GetError());
    return;
  }
  // Without a window manager to remember it, the window would keep the display's size.
  if (leaving && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

bool DesktopWindow::fullScreenAt(int width, int height) {
  SDL_DisplayMode mode{};
  mode.w = width;
  mode.h = height;
  if (SDL_SetWindowDisplayMode(window_, &mode) != 0 || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
    PlatformLog::warning(std::string("cannot switch to ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
                         SDL_GetError());
    return false;
  }
  return true;
}

int DesktopWindow::displayIndex() const {
  const int index = SDL_GetWindowDisplayIndex(window_);
  return index < 0 ? 0 : index;
}

bool DesktopWindow::ensureTexture(int width, int height) {
  if (texture_ && textureWidth_ == width && textureHeight_ == height) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // RGBA32 is the framebuffer's byte order (R, G, B, A) on any endianness.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) return false;
  // The frame is drawn over black already (premultiplied), so it is copied, not blended.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureWidth_ = width;
  textureHeight_ = height;
  return true;
}

void DesktopWindow::draw(const render::Framebuffer& frame) {
  if (frame.width() <= 0 || frame.height() <= 0 || !ensureTexture(frame.width(), frame.height())) return;
  SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
  const SDL_Rect destination{0, 0, drawableWidth, drawableHeight};
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &destination);
}

void DesktopWindow::show() { SDL_RenderPresent(renderer_); }

bool DesktopWindow::readPixels(render::Framebuffer& out) const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  out.resize(width, height);
  return out.width() == width && out.height() == height &&
         SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.row(0), width * 4) == 0;
}

}  // namespace engine
