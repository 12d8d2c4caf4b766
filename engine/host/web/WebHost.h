#pragma once
#include <string>
#include <vector>

#include "engine/host/common/Host.h"

namespace engine {

// Runs the game in a web page: its frames from requestAnimationFrame, the picture on the
// page's canvas, keyboard, mouse and touch from the page, Web Audio, saves in localStorage,
// pause and save when the page is hidden. The command line comes from the page's address
// (see PageOptions). run() starts the game and returns at once; the page keeps it running
// until it is closed.
class WebHost : public Host {
 public:
  enum ExitCode : int { kRunning = 0, kFailure = 1, kUsage = 2 };

  using Host::Host;

  // `args` is the program's own command line (normally empty); the page's address adds to it.
  int run(const std::vector<std::string>& args);
};

}  // namespace engine
