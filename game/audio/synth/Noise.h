#pragma once
#include <cstdint>

namespace synth {

enum class NoiseColor { White, Pink, Brown };

// Seeded noise in about [-1, 1]: the same seed always renders the same clip. Pink falls by
// 3 dB an octave (breath, rustle), brown by 6 dB (rumble, thumps).
class Noise {
 public:
  Noise(NoiseColor color, std::uint32_t seed) : color_(color), state_(seed ? seed : 0x9E3779B9u) {}
  float next();

 private:
  float white();
  NoiseColor color_;
  std::uint32_t state_;
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

}  // namespace synth
