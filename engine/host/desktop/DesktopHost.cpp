#include "engine/host/desktop/DesktopHost.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/host/common/ErrorLine.h"
#include "engine/host/common/FreshSeed.h"
#include "engine/host/common/HostedGame.h"
#include "engine/host/desktop/DesktopAudio.h"
#include "engine/host/desktop/DesktopLoop.h"
#include "engine/host/desktop/DesktopWindow.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/headless/HeadlessScreenshots.h"

namespace engine {

int DesktopHost::run(const std::vector<std::string>& args) {
  std::string error;
  std::optional<HeadlessOptions> options = HeadlessOptions::parse(args, error);
  if (!options) {
    writeErrorLine(errors_, error);
    return kUsage;
  }
  if (!options->inputPath.empty()) {
    writeErrorLine(errors_, "--input plays its script headless only (add --headless)");
    return kUsage;
  }
  DesktopWindow window;
  if (!window.open(error)) {
    writeErrorLine(errors_, "no display (" + error + "); running headless");
    return kNoDisplay;
  }

  // A player's launches each draw anew; the trace says the seed, so --seed replays one.
  HostedGame game(options->seedGiven ? options->seed : freshSeed(), options->gameArgs);
  if (!game.open(options->tracePath, options->dataDir, defaultDataDir_, errors_)) return kFailure;
  World& world = game.world();
  DesktopAudio audio(AudioSystem::of(world));
  HeadlessScreenshots screenshots(options->screenshots, errors_);
  DesktopLoop loop(world, window, audio, screenshots);
  if (options->dtGiven) loop.setFixedFrameTime(static_cast<float>(options->dt));
  if (!game.start(setup_, errors_)) return kFailure;

  // Without a length the window runs until it is closed.
  const std::int64_t frames = options->lengthGiven ? options->runFrames() : INT64_MAX;
  int code = kSuccess;
  try {
    for (std::int64_t n = 0; n < frames && !game.sceneFailed() && loop.frame(); ++n) {
    }
  } catch (const std::exception& e) {
    // Drawing is not guarded by the world.
    writeErrorLine(errors_, "the run failed at frame " + std::to_string(world.time().frameCount) + ": " + e.what());
    code = kFailure;
  }
  // Closing the window is a quit as on any device: the game saves what it would save.
  const bool finished = game.finish(errors_);
  const bool shot = screenshots.finish();
  return code == kSuccess && !(finished && shot) ? kFailure : code;
}

}  // namespace engine
