#include "engine/host/common/HostedGame.h"

#include <exception>
#include <ostream>
#include <utility>

#include "engine/core/Application.h"

namespace engine {

HostedGame::HostedGame(std::uint64_t seed, std::vector<std::string> gameArgs)
    : world_(WorldOptions{seed}), logSink_(world_.trace()), application_(world_.addService<Application>()) {
  application_.setCommandLineArgs(std::move(gameArgs));
}

bool HostedGame::open(const std::string& tracePath, const std::string& dataDir,
                      const std::filesystem::path& defaultDataDir, std::ostream& errors) {
  if (!openTrace(tracePath, errors)) return false;
  store_.emplace(dataDir.empty() ? defaultDataDir : std::filesystem::path(dataDir), &world_.trace());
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
  if (!tracePath.empty() && !world_.trace().open(tracePath)) {
    errors << "crunchpup: cannot write the trace to " << tracePath << "\n";
    return false;
  }
  return true;
}

bool HostedGame::start(const GameSetup& setup, std::ostream& errors) {
  try {
    if (setup) setup(world_);
    world_.scenes().loadFirstScene();
    return true;
  } catch (const std::exception& e) {
    errors << "crunchpup: the game could not start: " << e.what() << "\n";
    return false;
  }
}

}  // namespace engine
