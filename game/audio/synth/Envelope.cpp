/*
 * Converts a shape from seconds to sample positions and steps once, so that next only compares,
 * multiplies and adds.
 */
#include "game/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

Envelope::Envelope(const EnvelopeShape& shape, float sampleRate, int samples) : samples_(samples) {
  // At least a millisecond of rise and fall: a layer never starts or stops with a click.
  const int attack = std::max(1, static_cast<int>(std::max(shape.attack, 0.001f) * sampleRate));
  // Capped to the layer: with 100 samples and a 480-sample release, the fade takes all 100.
  const int release = std::min(samples, std::max(1, static_cast<int>(std::max(shape.release, 0.001f) * sampleRate)));
  attackEnd_ = attack;
  holdEnd_ = attack + static_cast<int>(shape.hold * sampleRate);
  releaseStart_ = samples - release;
  attackStep_ = 1.0f / static_cast<float>(attack);
  releaseStep_ = 1.0f / static_cast<float>(release);
  decays_ = shape.decay > 0;
  sustain_ = decays_ ? shape.sustain : 1.0f;
  // Repeated over the decay it multiplies to 0.01; for 1000 samples the factor is about 0.9954.
  decayFactor_ = decays_ ? std::exp(std::log(0.01f) / (shape.decay * sampleRate)) : 1.0f;
}

float Envelope::next() {
  if (n_ < attackEnd_)
    level_ = static_cast<float>(n_ + 1) * attackStep_;
  else if (n_ >= holdEnd_ && decays_)
    level_ = sustain_ + (level_ - sustain_) * decayFactor_;
  float out = level_;
  // Fades the output but not level_, which the decay still builds on. The layer's last sample
  // reaches zero.
  if (n_ >= releaseStart_) out *= std::max(0.0f, 1.0f - static_cast<float>(n_ - releaseStart_ + 1) * releaseStep_);
  ++n_;
  return out;
}

}  // namespace synth
