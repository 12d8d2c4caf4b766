#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RuntimePlatform.h"

namespace engine {

// What the game may know of the process it runs in, and what it may ask of its host. The
// host adds it as a world service (world.addService<Application>()) and fills it before the
// first scene loads; the host's loop polls quitRequested().
class Application {
 public:
  using UrlOpener = std::function<void(std::string_view url)>;

  RuntimePlatform platform() const { return platform_; }
  void setPlatform(RuntimePlatform platform) { platform_ = platform; }

  // The game's own command line, without the program name and without the host's options.
  const std::vector<std::string>& commandLineArgs() const { return args_; }
  void setCommandLineArgs(std::vector<std::string> args) { args_ = std::move(args); }

  // The game never runs inside a development editor; this follows PlatformLog's flag so
  // that tests can pretend in one place.
  bool isEditor() const;

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Without an opener (headless) the request is only logged.
  void openUrl(std::string_view url) const;
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

 private:
  RuntimePlatform platform_ = buildRuntimePlatform();
  std::vector<std::string> args_;
  UrlOpener urlOpener_;
  bool quitRequested_ = false;
};

}  // namespace engine
