#include "engine/core/Random.h"

namespace engine {

namespace {

// SplitMix64: spreads a seed over all 64 bits. Seeds are mostly small neighbouring numbers
// (1, 2, 3 ...), and PCG started from such seeds directly gives first draws that follow one
// another from seed to seed: the first chance of a session would come out alike for whole
// runs of seeds.
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

// PCG32 (XSH RR): small, fast and statistically sound for game use; its start and its stream
// both come from the mixed seed.
void Random::setSeed(std::uint64_t seed) {
  std::uint64_t mixer = seed;
  const std::uint64_t start = splitMix(mixer);
  const std::uint64_t stream = splitMix(mixer);
  state_ = 0;
  inc_ = (stream << 1u) | 1u;
  nextU32();
  state_ += start;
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
