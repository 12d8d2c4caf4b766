/*
 * Follows the louder channel's peak with an envelope and applies one gain to both channels, which
 * keeps the stereo balance. The envelope carries over between calls, so block boundaries do not
 * matter.
 */
#include "engine/audio/SoftKneeLimiter.h"

#include <cmath>

#include "engine/audio/Decibels.h"

namespace engine {

void SoftKneeLimiter::setSampleRate(int sampleRate) {
  release_ = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate > 0 ? sampleRate : 48000)));
  kneeStart_ = dbToLinear(kThresholdDb - kKneeDb / 2);
}

float SoftKneeLimiter::curveDb(float x) {
  const float over = x - kThresholdDb + kKneeDb / 2;
  if (over <= 0) return x;
  // The bend spans -4 to 2 dB. An input of 0 dB gives over = 4 and 0 - 16 / 12, about -1.33 dB.
  if (over < kKneeDb) return x - over * over / (2 * kKneeDb);
  return kThresholdDb;
}

void SoftKneeLimiter::process(float* s, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& l = s[2 * i];
    float& r = s[2 * i + 1];
    const float peak = std::fmax(std::fabs(l), std::fabs(r));
    envelope_ = peak > envelope_ ? peak : envelope_ * release_ + peak * (1 - release_);
    // Below the knee the curve is the identity: no logarithms for ordinary levels.
    if (envelope_ <= kneeStart_) continue;
    const float inDb = 20.0f * std::log10(envelope_);
    const float gain = std::pow(10.0f, (curveDb(inDb) - inDb) / 20.0f);
    l *= gain;
    r *= gain;
  }
}

}  // namespace engine
