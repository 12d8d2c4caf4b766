#pragma once
#include <string>

#include "engine/host/common/ScreenLayout.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {
class Framebuffer;
}

namespace engine {

// The game's window: resizable, aware of high-density displays, presenting each frame
// through a streaming texture, paced by vsync where the renderer offers it.
class DesktopWindow {
 public:
  static constexpr const char* kTitle = "Crunch Pup";

  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Starts SDL's video and opens the window; false, with the reason, when there is no display
  // to open it on (no display server named, or SDL cannot reach one).
  bool open(std::string& error);

  ScreenLayout layout() const;
  bool vsync() const { return vsync_; }
  bool fullScreen() const;
  bool minimized() const;
  // Borderless full screen on the window's display, and back.
  void toggleFullScreen();
  // Full screen at exactly this resolution (the display switches mode); false when refused.
  bool fullScreenAt(int width, int height);
  // The display the window is on, for its density and native size.
  int displayIndex() const;

  // Puts `frame` in the window's back buffer, scaled to fill the window when it is smaller
  // than the drawable area; show() presents it (waiting for vsync where there is one).
  void draw(const render::Framebuffer& frame);
  void show();
  // The back buffer as draw() left it, at the drawable size: what show() is about to present
  // (the buffer's content after a show is the renderer's business). False when the renderer
  // cannot read it back.
  bool readPixels(render::Framebuffer& out) const;

 private:
  bool ensureTexture(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to return to from full screen
  bool vsync_ = false;
  bool video_ = false;
};

}  // namespace engine
