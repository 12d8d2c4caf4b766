/*
 * Computes filter coefficients, divided by a0 so that process needs no division. The filter's
 * history is left alone, so a sweep carries on from the running signal.
 */
#include "game/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void Biquad::set(FilterKind kind, float cutoffHz, float q, float sampleRate) {
  // At 44100 Hz this caps the cutoff at 19845 Hz, below the 22050 Hz limit.
  const float nyquistSafe = 0.45f * sampleRate;
  const double w = 2 * std::numbers::pi * std::clamp(cutoffHz, 10.0f, nyquistSafe) / sampleRate;
  const double cosw = std::cos(w);
  // q must not be zero; a larger q gives a narrower resonance.
  const double alpha = std::sin(w) / (2 * q);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case FilterKind::Lowpass:
      b0 = b2 = (1 - cosw) / 2;
      b1 = 1 - cosw;
      break;
    case FilterKind::Highpass:
      b0 = b2 = (1 + cosw) / 2;
      b1 = -(1 + cosw);
      break;
    case FilterKind::Bandpass:  // 0 dB at the centre
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2 * cosw / a0);
  a2_ = static_cast<float>((1 - alpha) / a0);
}

}  // namespace synth
