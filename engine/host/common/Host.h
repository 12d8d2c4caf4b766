#pragma once
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

// What every host is handed: the game as a setup function (register its scenes, fill the
// probes), where error messages go, and the data folder to use when the command line names
// none. Each host adds its own run(args), which returns the process exit code.
class Host {
 public:
  using GameSetup = std::function<void(World&)>;

  explicit Host(GameSetup setup, std::ostream& errors = std::cerr) : setup_(std::move(setup)), errors_(errors) {}

  // Empty (the default) keeps the saves in memory for the run.
  void setDefaultDataDir(std::filesystem::path dir) { defaultDataDir_ = std::move(dir); }

 protected:
  GameSetup setup_;
  std::filesystem::path defaultDataDir_;
  std::ostream& errors_;
};

}  // namespace engine
