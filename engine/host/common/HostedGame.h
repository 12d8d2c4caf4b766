#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/host/common/TraceLogSink.h"
#include "engine/store/FileKeyValueStore.h"

namespace engine {

class Application;

// The game's world as every host runs it: seeded, its log going into the trace (standard
// error without one), the application facts, the device's language (from the locale: the
// user's on a desktop and headless, the page's in a browser, whose runtime puts it in LANG),
// the saves on a data folder, then the game's own setup and its first scene. A host adds its
// own services between open() and start().
class HostedGame {
 public:
  using GameSetup = std::function<void(World&)>;

  HostedGame(std::uint64_t seed, std::vector<std::string> gameArgs);
  HostedGame(const HostedGame&) = delete;
  HostedGame& operator=(const HostedGame&) = delete;

  World& world() { return world_; }
  Application& application() { return application_; }

  // Opens the trace (an empty path: none), writes the run's seed and language into it (the
  // "host" event), and, once the log reaches it so that what the
  // store says about the saves is recorded, the saves in `dataDir`, or in `defaultDataDir`
  // when that is empty (and in memory when both are). False, with a line on `errors`, when
  // the trace cannot be written.
  bool open(const std::string& tracePath, const std::string& dataDir, const std::filesystem::path& defaultDataDir,
            std::ostream& errors);
  // The same with a store the host made (the browser's); it must outlive the game.
  bool open(const std::string& tracePath, KeyValueStore& store, std::ostream& errors);
  // The game's setup, then its first scene. False, with a line on `errors` giving the game's
  // reason, when either throws.
  bool start(const GameSetup& setup, std::ostream& errors);
  // Whether a scene failed to build: the run must end, since the game is missing a part.
  bool sceneFailed();
  // Ends the run as a quit on a device does (the game saves what it would save), then closes
  // the trace. False, with a line on `errors`, when a scene failed to build or the trace
  // lost lines: either makes the run a failure.
  bool finish(std::ostream& errors);

 private:
  bool openTrace(const std::string& tracePath, std::ostream& errors);

  // Declared before the world so that it outlives every component that may hold it.
  std::optional<FileKeyValueStore> store_;
  World world_;
  TraceLogSink logSink_;
  Application& application_;
  std::string tracePath_;
  std::uint64_t seed_;
};

}  // namespace engine
