#pragma once
#include <cstdint>

namespace engine {

// The one source of chance. Seeded, so a run with the same seed draws the same numbers.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  std::uint32_t nextU32();
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [min, max], both ends included.
  float range(float min, float max) { return min + (max - min) * value(); }
  // Uniform in [min, max): the upper bound is excluded; returns min when max <= min.
  int range(int min, int max);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
