#pragma once
#include <cmath>

#include "game/audio/synth/FastSine.h"

namespace synth {

enum class Waveform { Sine, Triangle, Square, Saw };

// A periodic wave read by phase in turns. Square and saw are band-limited at their jumps
// (polyBLEP) so bright tones do not alias into hiss. Inline: it runs for every sample.
class Oscillator {
 public:
  explicit Oscillator(Waveform wave) : wave_(wave) {}

  // One sample at `increment` turns per sample (frequency over sample rate), with the phase
  // offset by `phaseOffset` turns (frequency modulation).
  float next(float increment, float phaseOffset = 0) {
    const float p = fract(phase_ + phaseOffset);
    phase_ = fract(phase_ + increment);
    switch (wave_) {
      case Waveform::Sine:
        return sinTurns(p);
      case Waveform::Triangle:  // starts at 0 rising, like the sine
        return 1 - 4 * std::fabs(fract(p + 0.25f) - 0.5f);
      case Waveform::Square:
        return (p < 0.5f ? 1.0f : -1.0f) + polyBlep(p, increment) - polyBlep(fract(p + 0.5f), increment);
      case Waveform::Saw:
        return 2 * p - 1 - polyBlep(p, increment);
    }
    return 0;
  }

 private:
  // The correction that rounds off a unit jump at phase 0, `dt` being the phase step.
  static float polyBlep(float t, float dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }

  Waveform wave_;
  float phase_ = 0;
};

}  // namespace synth
