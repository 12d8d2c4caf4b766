#pragma once
#include <chrono>

namespace engine {

// Holds the loop to a frame rate by sleeping, where vsync does not (no vsync, a minimized
// window, or a rate the game asked for below the display's).
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The rate without vsync.
  static constexpr int kFallbackRate = 60;

  // Frames a second; 0 paces nothing.
  void setRate(int framesPerSecond);
  // Sleeps until the next frame is due. A loop that has fallen behind by more than a frame
  // starts counting again from now instead of racing to catch up.
  void wait();

 private:
  Clock::duration interval_{};
  Clock::time_point next_{};
};

}  // namespace engine
