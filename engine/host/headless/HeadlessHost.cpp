/*
 * Turns a command line into one run of the game and an exit code. Options and the input script are
 * checked first, so a usage mistake ends the run before the game is created. The game is then
 * opened, the probes, screen and audio file are attached to its world, and after that it is
 * started. Each pass of the loop lets the script act, advances the world by the fixed frame time
 * and takes the screenshots that are due. An interrupt or a caught exception still goes through
 * the closing steps.
 */
#include "engine/host/headless/HeadlessHost.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/host/common/ErrorLine.h"
#include "engine/host/common/HostedGame.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "engine/host/headless/HeadlessScreenshots.h"
#include "engine/host/headless/InputScript.h"
#include "engine/host/headless/QuitSignals.h"
#include "engine/host/headless/ScriptRunner.h"

namespace engine {
namespace {

// Run falls under the default: using up the frames without a script failure is a normal end.
int exitCodeOf(ScriptRunner::Outcome outcome) {
  switch (outcome) {
    case ScriptRunner::Outcome::TimedOut: return HeadlessHost::kTimedOut;
    case ScriptRunner::Outcome::Failed: return HeadlessHost::kFailure;
    default: return HeadlessHost::kSuccess;
  }
}

}  // namespace

std::string HeadlessHost::helpText() {
  return "Usage: crunchpup [OPTIONS] [GAME ARGS]\n"
         "Plays Crunch Pup in a window, or headless with --headless (also when there is no display).\n"
         "Arguments that do not begin with -- are the game's own (-platform Android plays as on a phone).\n"
         "\n"
         "Options:\n" +
         HeadlessOptions::optionSummary() +
         "  --help                    print this and exit\n"
         "  --version                 print the version and revision and exit\n"
         "\n"
         "Input script steps (one a line, # starts a comment):\n" +
         InputScript::stepSummary() +
         "\n"
         "Exit codes: 0 normal end, 1 failure, 2 usage, 3 an 'until' timed out.\n";
}

int HeadlessHost::run(const std::vector<std::string>& args) {
  std::string error;
  std::optional<HeadlessOptions> options = HeadlessOptions::parse(args, error);
  if (!options) {
    writeErrorLine(errors_, error);
    return kUsage;
  }
  std::optional<InputScript> script;
  if (!options->inputPath.empty()) {
    script = InputScript::load(options->inputPath, error);
    // A script's waits can be checked only against the parsed frame time; one too long to count in
    // frames is a usage error, like a script that does not parse.
    if (!script || !script->checkRunLengths(options->dt, error)) {
      writeErrorLine(errors_, error);
      return kUsage;
    }
  }

  // Installed before anything is loaded, so that no moment of the run dies unsaved.
  QuitSignals signals;
  HostedGame game(options->seed, options->gameArgs);
  if (!game.open(options->tracePath, options->dataDir, defaultDataDir_, errors_)) return kFailure;
  World& world = game.world();
  Application& application = game.application();
  // Added before start(), so that the game's setup finds it to fill in; the script runner asks its
  // questions through the same object.
  HeadlessProbes& probes = world.addService<HeadlessProbes>();
  DeviceInfo& screen = world.service<DeviceInfo>();
  screen.screenWidth = options->screenWidth;
  screen.screenHeight = options->screenHeight;
  screen.dpi = options->dpi;
  WavFileOutput* audioOut = nullptr;
  if (!options->audioOutPath.empty()) {
    auto wav = std::make_unique<WavFileOutput>();
    if (!wav->open(options->audioOutPath)) {
      writeErrorLine(errors_, "--audio-out: cannot write " + options->audioOutPath);
      return kFailure;
    }
    // The audio system takes ownership on the next line; this pointer stays behind so that the end
    // of the run can close the file and learn whether writing it failed.
    audioOut = wav.get();
    AudioSystem::of(world).addOutput(std::move(wav));
  }
  if (!game.start(setup_, errors_)) return kFailure;

  const float dt = static_cast<float>(options->dt);
  const std::int64_t frames = options->runFrames();
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(*script, world, probes, options->dt);
  HeadlessScreenshots screenshots(options->screenshots, errors_);

  ScriptRunner::Outcome outcome = ScriptRunner::Outcome::Run;
  try {
    for (std::int64_t i = 0; i < frames && !application.quitRequested(); ++i) {
      // Checked between frames, so a signal lets the current frame finish and then takes the same
      // way out as a normal end.
      if (QuitSignals::received() != 0 || game.sceneFailed()) break;
      if (runner) outcome = runner->beforeFrame();
      // The script may end the run here, before the world advances, so no frame or screenshot
      // follows its last step.
      if (outcome != ScriptRunner::Outcome::Run) break;
      world.frame(dt);
      screenshots.afterFrame(world);
    }
    if (const int signal = QuitSignals::received()) {
      PlatformLog::info(std::string("Interrupted by ") + QuitSignals::name(signal) + ": quitting");
    } else if (runner && outcome == ScriptRunner::Outcome::Run && !application.quitRequested() &&
               !game.sceneFailed()) {
      // Reached when the frames ran out with the script still in Run; a quit, a signal or a failed
      // scene ends the run without asking the script about its remaining steps.
      outcome = runner->atEnd();
    }
  } catch (const std::exception& e) {
    // A probe is game code the world does not guard.
    writeErrorLine(errors_, "the run failed at frame " + std::to_string(world.time().frameCount) + ": " + e.what());
    outcome = ScriptRunner::Outcome::Failed;
  }
  if (runner && !runner->message().empty()) writeErrorLine(errors_, runner->message());

  // The end of a run is a quit as on a device, so the game saves what it would save.
  const bool finished = game.finish(errors_);
  // The script's outcome has priority: a timeout stays 3 even if the audio file or a screenshot
  // fails too, since those failures replace only a success.
  int code = exitCodeOf(outcome);
  if (audioOut && !audioOut->close()) {
    writeErrorLine(errors_, "--audio-out: writing " + options->audioOutPath + " failed");
    if (code == kSuccess) code = kFailure;
  }
  const bool shot = screenshots.finish();
  return code == kSuccess && !(finished && shot) ? kFailure : code;
}

}  // namespace engine
