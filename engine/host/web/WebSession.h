#pragma once
#include <iosfwd>

#include "engine/host/common/Host.h"
#include "engine/host/common/HostedGame.h"
#include "engine/host/web/LocalStorage.h"
#include "engine/host/web/WebAudio.h"
#include "engine/host/web/WebCanvas.h"
#include "engine/host/web/WebInput.h"
#include "engine/host/webcore/FrameClock.h"
#include "engine/host/webcore/PageStorageKeyValueStore.h"

namespace engine {

struct DeviceInfo;
struct HeadlessOptions;
class SceneRenderer;

// The game running in the page: its world and saves, the canvas, the page's input and
// lifecycle events, the sound. Each animation frame runs the world's frame on the time
// measured since the last one (clamped, see FrameClock), tops up the sound and puts the
// picture on the canvas. A steady frame allocates nothing.
class WebSession {
 public:
  WebSession(const HeadlessOptions& options, std::ostream& errors);
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // The game's setup and first scene; false (with the reason on the error stream) when it
  // cannot start.
  bool start(const Host::GameSetup& setup);
  // Hands the session to the browser's animation frames; it deletes itself when the game
  // quits.
  void runForever();

  // The page was hidden or shown (visibilitychange, pagehide, pageshow): the game pauses and
  // saves when hidden, and the clock starts over when it comes back.
  void pageHidden(bool hidden);

 private:
  static int onAnimationFrame(double timestampMs, void* self);
  bool frame(double timestampMs);
  void updateDevice();

  std::ostream& errors_;
  LocalStorage storage_;
  PageStorageKeyValueStore store_;
  HostedGame game_;
  DeviceInfo& device_;
  SceneRenderer& renderer_;
  WebCanvas canvas_;
  WebInput input_;
  WebAudio audio_;
  FrameClock clock_;
  bool hidden_ = false;
  bool presented_ = false;
};

}  // namespace engine
