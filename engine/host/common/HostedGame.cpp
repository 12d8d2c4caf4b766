#include "engine/host/common/HostedGame.h"

#include <exception>
#include <utility>

#include "engine/core/Application.h"

namespace engine {

HostedGame::HostedGame(std::uint64_t seed, std::vector<std::string> gameArgs)
    : world_(WorldOptions{seed}), logSink_(world_.trace()), application_(world_.addService<Application>()) {
  application_.setCommandLineArgs(std::move(gameArgs));
}

bool HostedGame::openTrace(const std::string& path) { return path.empty() || world_.trace().open(path); }

void HostedGame::openStore(const std::filesystem::path& dataDir) {
  store_.emplace(dataDir, &world_.trace());
  world_.provide<KeyValueStore>(&*store_);
}

bool HostedGame::start(const GameSetup& setup, std::string& error) {
  try {
    if (setup) setup(world_);
    world_.scenes().loadFirstScene();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace engine
