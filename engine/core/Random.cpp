#include "engine/core/Random.h"

namespace engine {

// PCG32 (XSH RR): small, fast and statistically sound for game use.
void Random::setSeed(std::uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  nextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  nextU32();
}

std::uint32_t Random::nextU32() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value() {
  // 24 bits map exactly onto floats; dividing by 2^24 - 1 lets both 0 and 1 occur.
  return static_cast<float>(nextU32() >> 8) / static_cast<float>((1u << 24) - 1u);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps the draw unbiased for spans that do not divide 2^32.
  std::uint32_t threshold = (0u - span) % span;
  for (;;) {
    std::uint32_t r = nextU32();
    if (r >= threshold) return static_cast<int>(min + static_cast<std::int64_t>(r % span));
  }
}

}  // namespace engine
