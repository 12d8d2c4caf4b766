#pragma once
#include <string>
#include <vector>

#include "engine/host/common/Host.h"

namespace engine {

class World;

// Runs the game in a window: real time, vsync, the keyboard, mouse and touch, the sound
// device. It takes the headless host's options, but --input (scripts play headless):
// --frames or --seconds close the window after that many frames, --dt fixes the frame time,
// --screenshot T:FILE.png saves the frame at T seconds as a headless run does; without
// --seed every launch draws a fresh seed, which the trace's "host" event names. The game is
// handed in as its setup function; each frame is drawn by the world's SceneRenderer for the
// window's screen and scaled to fill the window.
class DesktopHost : public Host {
 public:
  // kNoDisplay: nothing was run, and a line saying why was written; the caller may run the
  // game headless instead.
  enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2, kNoDisplay = -1 };

  using Host::Host;

  // `args` is the command line without the program name; returns the process exit code.
  int run(const std::vector<std::string>& args);
};

}  // namespace engine
