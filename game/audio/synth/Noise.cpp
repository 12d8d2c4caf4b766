/*
 * Draws one white sample per call from a seeded xorshift generator and colours it with leaky sums
 * kept between calls.
 */
#include "game/audio/synth/Noise.h"

namespace synth {

float Noise::white() {
  // A zero state would stay zero, hence the constructor's replacement for seed 0.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
}

float Noise::next() {
  const float w = white();
  switch (color_) {
    case NoiseColor::White:
      return w;
    case NoiseColor::Pink:
      // Three leaky integrators at spread corners approximate the -3 dB slope.
      b0_ = 0.99765f * b0_ + w * 0.0990460f;
      b1_ = 0.96300f * b1_ + w * 0.2965164f;
      b2_ = 0.57000f * b2_ + w * 1.0526913f;
      return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
    case NoiseColor::Brown:
      // Keeps 99.5% of the sum each time, so slow movement outweighs fast.
      b0_ = 0.995f * b0_ + w * 0.05f;
      return b0_ * 2.5f;
  }
  return w;
}

}  // namespace synth
