#include "engine/host/web/WebSession.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/core/PlatformLog.h"
#include "engine/host/common/FreshSeed.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/webcore/WebLink.h"
#include "engine/scene/SceneRenderer.h"

// The page's lifecycle hooks (host.js) call back here: html5.h has no pagehide or pageshow.
extern "C" EMSCRIPTEN_KEEPALIVE void crunchpup_page_hidden(void* session, int hidden) {
  static_cast<engine::WebSession*>(session)->pageHidden(hidden != 0);
}

namespace engine {
namespace {

// clang-format off
EM_JS(void, crunchpupWatchLifecycle, (void* session), {
  Module.crunchpupWatchLifecycle(session);
});
EM_JS(void, crunchpupOpenLink, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(int, crunchpupDeviceMemory, (), {
  return Math.round((navigator.deviceMemory || 0) * 1024);
});
// clang-format on

}  // namespace

WebSession::WebSession(const HeadlessOptions& options, std::ostream& errors)
    : errors_(errors),
      store_(storage_),
      // A player's visits each draw anew; the trace says the seed, so ?seed=N replays one.
      game_(options.seedGiven ? options.seed : freshSeed(), options.gameArgs),
      device_(game_.world().service<DeviceInfo>()),
      renderer_(SceneRenderer::of(game_.world())),
      canvas_(game_.world().trace()),
      input_(game_.world(), canvas_),
      audio_(AudioSystem::of(game_.world()), game_.world().trace()) {
  // The device's language comes from the locale, which the browser's runtime sets from the
  // page's languages (LANG), as every host reads it.
  game_.open(options.tracePath, store_, errors_);
  if (const int megabytes = crunchpupDeviceMemory(); megabytes > 0) device_.systemMemoryMegabytes = megabytes;
  game_.application().setUrlOpener([](std::string_view url) {
    const std::string text(url);
    if (!isWebLink(text)) {
      PlatformLog::warning("not opening \"" + text + "\": only http and https links open from the game");
      return;
    }
    PlatformLog::info("Open URL: " + text);
    crunchpupOpenLink(text.c_str());
  });
  updateDevice();
}

bool WebSession::start(const Host::GameSetup& setup) {
  if (!game_.start(setup, errors_)) return false;
  crunchpupWatchLifecycle(this);
  return true;
}

void WebSession::runForever() { emscripten_request_animation_frame_loop(&WebSession::onAnimationFrame, this); }

int WebSession::onAnimationFrame(double timestampMs, void* self) {
  auto* session = static_cast<WebSession*>(self);
  if (session->frame(timestampMs)) return EM_TRUE;
  delete session;
  return EM_FALSE;
}

void WebSession::updateDevice() {
  const CanvasSize size = canvas_.fit();
  device_.screenWidth = size.width;
  device_.screenHeight = size.height;
  device_.nativeWidth = canvas_.screenWidth();
  device_.nativeHeight = canvas_.screenHeight();
  device_.dpi = static_cast<float>(96.0 * canvas_.pixelRatio());
  device_.fullScreen = canvas_.fullScreen();
}

bool WebSession::frame(double timestampMs) {
  World& world = game_.world();
  const Application& application = game_.application();
  try {
    updateDevice();
    world.frame(static_cast<float>(clock_.advance(timestampMs)));
    audio_.topUp();
    if (application.quitRequested()) {
      world.applicationQuit();
      canvas_.showEnded();
      return false;
    }
    canvas_.present(renderer_.render());
    if (!presented_) {
      presented_ = true;
      canvas_.firstFramePresented();
    }
  } catch (const std::exception& e) {
    // Drawing is not guarded by the world: a failure there ends the run, saving first.
    errors_ << "crunchpup: the run failed at frame " << world.time().frameCount << ": " << e.what() << "\n";
    world.applicationQuit();
    canvas_.showFailure("the game stopped (see the console)");
    return false;
  }
  return true;
}

void WebSession::pageHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  World& world = game_.world();
  world.trace().event("page").flag("hidden", hidden);
  if (hidden) {
    // The last moment a phone surely runs code: what the game saves on a pause lands now
    // (localStorage writes are synchronous).
    input_.releaseAll();
    world.applicationPause(true);
    audio_.pageHidden(true);
  } else {
    clock_.restart();
    audio_.pageHidden(false);
    world.applicationPause(false);
  }
}

}  // namespace engine
