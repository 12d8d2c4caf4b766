#pragma once
#include <string>
#include <vector>

#include "engine/host/common/Host.h"

namespace engine {

class World;

// Runs the game without a window or sound device: a fixed frame time, scripted input, a
// trace. The game is handed in as a setup function (register its scenes, fill the probes);
// the host then loads the build's first scene and runs the frames.
class HeadlessHost : public Host {
 public:
  enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2, kTimedOut = 3 };

  using Host::Host;

  // `args` is the command line without the program name; returns the process exit code.
  int run(const std::vector<std::string>& args);

  // What --help prints: the host's options and the input-script steps.
  static std::string helpText();
};

}  // namespace engine
