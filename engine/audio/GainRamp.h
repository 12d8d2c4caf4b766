#pragma once

namespace engine {

// A voice's gain, moved to each new target in a straight line over kFrames samples, so that
// volume changes, pauses and stops never step the waveform (a step is heard as a click). A
// ramp runs across block boundaries, so its slope does not depend on the block size.
struct GainRamp {
  static constexpr int kFrames = 256;  // about 5 ms at 48 kHz

  float gain = 0;
  float target = 0;
  float step = 0;
  int left = 0;
  bool started = false;

  // The first target of a voice applies at once: a sound's own attack is not softened.
  void retarget(float t) {
    if (!started) {
      gain = target = t;
      left = 0;
      started = true;
      return;
    }
    if (t == target) return;
    target = t;
    left = kFrames;
    step = (t - gain) / kFrames;
  }
  float next() {
    if (left > 0) {
      if (--left == 0)
        gain = target;
      else
        gain += step;
    }
    return gain;
  }
  // Jumps to the target (when nothing is listening, there is nothing to smooth).
  void settle() {
    gain = target;
    left = 0;
  }
  bool silent() const { return gain == 0 && target == 0; }
};

}  // namespace engine
