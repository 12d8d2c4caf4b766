#include "engine/host/desktop/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/World.h"
#include "engine/host/common/HostedGame.h"
#include "engine/host/desktop/DesktopAudio.h"
#include "engine/host/desktop/DesktopDeviceInfo.h"
#include "engine/host/desktop/DesktopInput.h"
#include "engine/host/desktop/DesktopWindow.h"
#include "engine/host/desktop/FramePacer.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/headless/HeadlessScreenshots.h"
#include "engine/scene/SceneRenderer.h"

namespace engine {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without a display server SDL may still find a driver that opens no window anyone sees;
// asking SDL for a driver by name is how a user says otherwise.
bool displayNamed() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

// The rate to hold the loop to by sleeping: the game's request, else none where vsync paces
// the presents.
int pacingRate(const DeviceInfo& device, bool vsyncPaces) {
  if (device.targetFrameRate > 0) return device.targetFrameRate;
  return vsyncPaces ? 0 : FramePacer::kFallbackRate;
}

}  // namespace

DesktopHost::DesktopHost(GameSetup setup) : DesktopHost(std::move(setup), std::cerr) {}

DesktopHost::DesktopHost(GameSetup setup, std::ostream& errors) : setup_(std::move(setup)), errors_(errors) {}

int DesktopHost::run(const std::vector<std::string>& args) {
  std::string error;
  std::optional<HeadlessOptions> options = HeadlessOptions::parse(args, error);
  if (!options) {
    errors_ << "crunchpup: " << error << "\n";
    return kUsage;
  }
  if (!options->inputPath.empty()) {
    errors_ << "crunchpup: --input plays its script headless only (add --headless)\n";
    return kUsage;
  }
  if (!displayNamed()) {
    errors_ << "crunchpup: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless\n";
    return kNoDisplay;
  }
  DesktopWindow window;
  if (!window.open(error)) {
    errors_ << "crunchpup: no display (" << error << "); running headless\n";
    return kNoDisplay;
  }

  HostedGame game(options->seed, options->gameArgs);
  if (!game.open(options->tracePath, options->dataDir, defaultDataDir_, errors_)) return kFailure;
  World& world = game.world();
  DesktopDeviceInfo device(world.addService<DeviceInfo>());
  ScreenLayout layout = window.layout();
  device.update(window, layout);
  DesktopAudio audio(AudioSystem::of(world));
  if (!game.start(setup_, errors_)) return kFailure;

  DesktopInput input(world);
  Application& application = game.application();
  const DeviceInfo& facts = world.service<DeviceInfo>();
  SceneRenderer& renderer = SceneRenderer::of(world);
  HeadlessScreenshots screenshots(options->screenshots, errors_);
  FramePacer pacer;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now() - std::chrono::microseconds(16667);
  // Without a length the window runs until it is closed.
  const std::int64_t frameLimit = options->lengthGiven ? options->runFrames() : INT64_MAX;
  int code = kSuccess;
  try {
    for (std::int64_t n = 0; n < frameLimit; ++n) {
      bool quit = false;
      for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (input.handle(event, layout)) {
          case DesktopInput::Action::Quit: quit = true; break;
          case DesktopInput::Action::ToggleFullScreen: window.toggleFullScreen(); break;
          case DesktopInput::Action::None: break;
        }
      }
      if (quit) break;
      layout = window.layout();
      device.update(window, layout);

      const Clock::time_point now = Clock::now();
      const float measured = std::chrono::duration<float>(now - last).count();
      last = now;
      world.frame(options->dtGiven ? static_cast<float>(options->dt) : measured);
      audio.topUp();
      device.applyRequests();
      screenshots.afterFrame(world);
      if (application.quitRequested()) break;

      // A minimized window shows nothing, and its presents may not wait for vsync.
      const bool shown = !window.minimized();
      if (shown) {
        window.draw(renderer.render());
        window.show();
      }
      pacer.setRate(pacingRate(facts, shown && window.vsync()));
      pacer.wait();
    }
  } catch (const std::exception& e) {
    // Drawing is not guarded by the world.
    errors_ << "crunchpup: the run failed at frame " << world.time().frameCount << ": " << e.what() << "\n";
    code = kFailure;
  }
  // Closing the window is a quit as on any device: the game saves what it would save.
  world.applicationQuit();
  return screenshots.finish() || code != kSuccess ? code : kFailure;
}

}  // namespace engine
