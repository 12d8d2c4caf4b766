#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class World;
namespace render {
class Framebuffer;
}

// Runs the game in a window: real time, vsync, the keyboard, mouse and touch, the sound
// device. It takes the headless host's options (those about scripted runs do not apply);
// `--frames` or `--seconds` close the window after that many frames, `--dt` fixes the frame
// time. The game is handed in as its setup function, and the picture of each frame comes
// from `renderer`.
class DesktopHost {
 public:
  using GameSetup = std::function<void(World&)>;
  // Draws the world's current frame into `frame`, already sized to the window.
  using FrameRenderer = std::function<void(World&, render::Framebuffer& frame)>;

  // kNoDisplay: nothing was run, and a line saying why was written; the caller may run the
  // game headless instead.
  enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2, kNoDisplay = -1 };

  DesktopHost(GameSetup setup, FrameRenderer renderer);
  DesktopHost(GameSetup setup, FrameRenderer renderer, std::ostream& errors);

  void setDefaultDataDir(std::filesystem::path dir) { defaultDataDir_ = std::move(dir); }

  // `args` is the command line without the program name; returns the process exit code.
  int run(const std::vector<std::string>& args);

 private:
  GameSetup setup_;
  FrameRenderer renderer_;
  std::filesystem::path defaultDataDir_;
  std::ostream& errors_;
};

}  // namespace engine
