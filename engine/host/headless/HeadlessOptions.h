#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ScreenshotRequest.h"

namespace engine {

// The headless host's command line. Arguments that begin with "--" are the host's; every
// other argument is the game's own command line, in order.
struct HeadlessOptions {
  std::string dataDir;      // empty: the host's default (see HeadlessHost::setDefaultDataDir)
  std::uint64_t seed = 1;
  double dt = 1.0 / 60.0;   // the fixed frame time, seconds
  std::optional<std::int64_t> frames;  // when set, wins over `seconds`
  double seconds = 10;
  std::string tracePath;    // empty: no trace; "-": standard output
  std::string inputPath;    // empty: no input script
  std::string audioOutPath; // empty: the mix goes nowhere (no sound device headless)
  int screenWidth = 1280;   // the pretend screen the game draws into
  int screenHeight = 720;
  float dpi = 0;            // 0: the device reports no density
  std::vector<std::string> gameArgs;
  // Whether the command line named the seed, the frame time and the run's length: a window
  // draws a fresh seed and runs on the clock until it is closed unless told otherwise.
  bool seedGiven = false;
  bool dtGiven = false;
  bool lengthGiven = false;
  std::vector<ScreenshotRequest> screenshots;  // --screenshot, in the order given

  std::int64_t runFrames() const;

  // Null on success; otherwise the reason, naming the offending option.
  static std::optional<HeadlessOptions> parse(const std::vector<std::string>& args, std::string& error);

  // The options, one a line with their value and what it must be, from the same table that
  // parse() reads, so the help never drifts from what is accepted.
  static std::string optionSummary();
};

}  // namespace engine
