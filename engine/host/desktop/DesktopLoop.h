#pragma once
#include <chrono>

#include "engine/host/desktop/DesktopDeviceInfo.h"
#include "engine/host/desktop/DesktopInput.h"
#include "engine/host/desktop/FramePacer.h"
#include "engine/host/common/ScreenLayout.h"

namespace engine {

class Application;
class DesktopAudio;
class DesktopWindow;
class HeadlessScreenshots;
class SceneRenderer;
class World;

// The game's frames in its window, each in the order the world expects: the window's events
// (input, focus, pause, full screen, closing), the device's facts, the world's frame on the
// time measured since the last one, the sound for it, the screenshots due, the picture, and
// the wait for the next. Made before the game starts, so its first scene sees the device as
// it is. A steady frame allocates nothing.
class DesktopLoop {
 public:
  DesktopLoop(World& world, DesktopWindow& window, DesktopAudio& audio, HeadlessScreenshots& screenshots);

  // Every frame advances by `seconds` instead of the time measured (repeatable runs).
  void setFixedFrameTime(float seconds) { fixedFrameTime_ = seconds; }

  // False when the run ends at this frame: the window was closed (the world's frame is then
  // not run) or the game asked to quit.
  bool frame();

 private:
  using Clock = std::chrono::steady_clock;

  bool pollEvents();
  float frameTime();

  World& world_;
  DesktopWindow& window_;
  DesktopAudio& audio_;
  HeadlessScreenshots& screenshots_;
  SceneRenderer& renderer_;
  const Application* application_;
  DesktopDeviceInfo device_;
  DesktopInput input_;
  ScreenLayout layout_;
  FramePacer pacer_;
  Clock::time_point last_;
  float fixedFrameTime_ = 0;
};

}  // namespace engine
