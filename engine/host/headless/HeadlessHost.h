#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class World;

// Runs the game without a window or sound device: a fixed frame time, scripted input, a
// trace. The game is handed in as a setup function (register its scenes, fill the probes);
// the host then loads the build's first scene and runs the frames.
class HeadlessHost {
 public:
  using GameSetup = std::function<void(World&)>;

  enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2, kTimedOut = 3 };

  explicit HeadlessHost(GameSetup setup);
  // `errors` receives every error message (standard error in the executable).
  HeadlessHost(GameSetup setup, std::ostream& errors);

  // The data folder when the command line names none. Empty (the default) keeps the saves
  // in memory for the run, so that runs without --data-dir do not depend on earlier ones.
  void setDefaultDataDir(std::filesystem::path dir) { defaultDataDir_ = std::move(dir); }

  // `args` is the command line without the program name; returns the process exit code.
  int run(const std::vector<std::string>& args);

 private:
  GameSetup setup_;
  std::filesystem::path defaultDataDir_;
  std::ostream& errors_;
};

}  // namespace engine
