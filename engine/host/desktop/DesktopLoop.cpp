#include "engine/host/desktop/DesktopLoop.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/World.h"
#include "engine/host/desktop/DesktopAudio.h"
#include "engine/host/desktop/DesktopWindow.h"
#include "engine/host/headless/HeadlessScreenshots.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// The rate to hold the loop to by sleeping: the game's request, else none where vsync paces
// the presents.
int pacingRate(const DeviceInfo& device, bool vsyncPaces) {
  if (device.targetFrameRate > 0) return device.targetFrameRate;
  return vsyncPaces ? 0 : FramePacer::kFallbackRate;
}

}  // namespace

DesktopLoop::DesktopLoop(World& world, DesktopWindow& window, DesktopAudio& audio, HeadlessScreenshots& screenshots)
    : world_(world),
      window_(window),
      audio_(audio),
      screenshots_(screenshots),
      renderer_(SceneRenderer::of(world)),
      application_(world.tryService<Application>()),
      // The hosted game's, with the language it read; a bare world gets the defaults.
      device_(ui::screenOf(world)),
      input_(world),
      layout_(window.layout()),
      // The first frame is taken to follow a frame of nominal length.
      last_(Clock::now() - std::chrono::microseconds(1000000 / FramePacer::kFallbackRate)) {
  device_.update(window_, layout_);
}

bool DesktopLoop::pollEvents() {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (input_.handle(event, layout_)) {
      case DesktopInput::Action::Quit: open = false; break;
      case DesktopInput::Action::ToggleFullScreen: window_.toggleFullScreen(); break;
      case DesktopInput::Action::None: break;
    }
  }
  return open;
}

float DesktopLoop::frameTime() {
  const Clock::time_point now = Clock::now();
  const float measured = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return fixedFrameTime_ > 0 ? fixedFrameTime_ : measured;
}

bool DesktopLoop::frame() {
  if (!pollEvents()) return false;
  layout_ = window_.layout();
  device_.update(window_, layout_);

  world_.frame(frameTime());
  audio_.topUp();
  device_.applyRequests();
  if (DeviceInfo& info = world_.service<DeviceInfo>(); info.requestedFullScreenWidth > 0 && info.requestedFullScreenHeight > 0) {
    window_.fullScreenAt(info.requestedFullScreenWidth, info.requestedFullScreenHeight);
    info.requestedFullScreenWidth = info.requestedFullScreenHeight = 0;
  }
  screenshots_.afterFrame(world_);
  if (application_ && application_->quitRequested()) return false;

  // A minimized window shows nothing, and its presents may not wait for vsync.
  const bool shown = !window_.minimized();
  if (shown) {
    window_.draw(renderer_.render());
    window_.show();
  }
  pacer_.setRate(pacingRate(device_.info(), shown && window_.vsync()));
  pacer_.wait();
  return true;
}

}  // namespace engine
