/*
 * Runs one game from construction to exit code material: the constructor fills the services that
 * open() reads, open() readies the trace and then the saves, start() builds the first scene, and
 * finish() quits and closes the trace. Failures come back as false with a line on the error
 * stream, so a caller can stop at the first one.
 */
#include "engine/host/common/HostedGame.h"

#include <cstdlib>
#include <exception>
#include <ostream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/host/common/ErrorLine.h"
#include "engine/host/common/SystemLanguage.h"

namespace engine {

HostedGame::HostedGame(std::uint64_t seed, std::vector<std::string> gameArgs)
    : world_(WorldOptions{seed}),
      logSink_(world_.trace()),
      application_(world_.addService<Application>()),
      seed_(seed) {
  application_.setCommandLineArgs(std::move(gameArgs));
  // Must be set before openTrace(), whose service<DeviceInfo>() throws when the service is
  // missing.
  world_.addService<DeviceInfo>().systemLanguage =
      systemLanguageFromLocale([](const char* name) { return std::getenv(name); });
}

bool HostedGame::open(const std::string& tracePath, const std::string& dataDir,
                      const std::filesystem::path& defaultDataDir, std::ostream& errors) {
  if (!openTrace(tracePath, errors)) return false;
  store_.emplace(dataDir.empty() ? defaultDataDir : std::filesystem::path(dataDir), &world_.trace());
  // The world keeps a pointer it does not own, so store_ must stay filled while components can
  // reach it.
  world_.provide<KeyValueStore>(&*store_);
  return true;
}

bool HostedGame::open(const std::string& tracePath, KeyValueStore& store, std::ostream& errors) {
  if (!openTrace(tracePath, errors)) return false;
  store.setTrace(&world_.trace());
  world_.provide<KeyValueStore>(&store);
  return true;
}

bool HostedGame::openTrace(const std::string& tracePath, std::ostream& errors) {
  tracePath_ = tracePath;
  // An empty path skips opening and is no failure.
  if (!tracePath.empty() && !world_.trace().open(tracePath)) {
    writeErrorLine(errors, "cannot write the trace to " + tracePath);
    return false;
  }
  world_.trace()
      .event("host")
      .num("seed", static_cast<std::int64_t>(seed_))
      .str("language", world_.service<DeviceInfo>().systemLanguage);
  return true;
}

bool HostedGame::start(const GameSetup& setup, std::ostream& errors) {
  try {
    // Calling an empty std::function would throw, so a game without a setup goes straight to its
    // scene.
    if (setup) setup(world_);
    world_.scenes().loadFirstScene();
    return true;
  } catch (const std::exception& e) {
    writeErrorLine(errors, std::string("the game could not start: ") + e.what());
    return false;
  }
}

bool HostedGame::sceneFailed() { return !world_.scenes().buildFailure().empty(); }

bool HostedGame::finish(std::ostream& errors) {
  bool ok = true;
  if (sceneFailed()) {
    writeErrorLine(errors, "the game could not start: " + world_.scenes().buildFailure());
    ok = false;
  }
  // Quit handlers run even after a failed build, and before the close so that what they log can
  // still reach the trace.
  world_.applicationQuit();
  const bool traced = world_.trace().enabled();
  if (traced && !world_.trace().close()) {
    writeErrorLine(errors, "cannot write the trace to " + tracePath_ + ": lines were lost");
    ok = false;
  }
  return ok;
}

}  // namespace engine
