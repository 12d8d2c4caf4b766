#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/host/common/TraceLogSink.h"
#include "engine/store/FileKeyValueStore.h"

namespace engine {

class Application;

// The game's world as every host runs it: seeded, its log going into the trace (standard
// error without one), the application facts, the saves on a data folder, then the game's own
// setup and its first scene. A host adds its own services between construction and start().
class HostedGame {
 public:
  using GameSetup = std::function<void(World&)>;

  HostedGame(std::uint64_t seed, std::vector<std::string> gameArgs);
  HostedGame(const HostedGame&) = delete;
  HostedGame& operator=(const HostedGame&) = delete;

  World& world() { return world_; }
  Application& application() { return application_; }

  // An empty path opens none. False when the file cannot be written.
  bool openTrace(const std::string& path);
  // Made once the log reaches the trace, so what the store says about the saves is recorded.
  // An empty folder keeps the saves in memory.
  void openStore(const std::filesystem::path& dataDir);
  // The game's setup, then its first scene. False, with the game's reason, when either throws.
  bool start(const GameSetup& setup, std::string& error);

 private:
  // Declared before the world so that it outlives every component that may hold it.
  std::optional<FileKeyValueStore> store_;
  World world_;
  TraceLogSink logSink_;
  Application& application_;
};

}  // namespace engine
