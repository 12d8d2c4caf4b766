#pragma once

namespace engine {

// Frame times from the browser's animation-frame timestamps (milliseconds). A hidden tab
// gets no frames, or very rare ones: the first frame after that must not jump the game ahead
// by the whole absence, so a gap is clamped, and the clock starts over when the page is shown
// again. A 120 Hz screen simply gives shorter frames; the game's own step decides its speed.
class FrameClock {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;
  // The first frame (and the first after a restart) is taken to be of nominal length.
  static constexpr double kNominalFrameSeconds = 1.0 / 60.0;

  // Seconds since the previous timestamp, within (0, kMaxFrameSeconds].
  double advance(double timestampMs);
  void restart() { started_ = false; }

 private:
  double lastMs_ = 0;
  bool started_ = false;
};

}  // namespace engine
